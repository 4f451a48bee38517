/*
 * Paints a push button whose look comes from two lookup tables, one row per style and one per
 * size, with a few rules for disabled, loading and particular styles laid over them. The options
 * struct holds the state: the loading, enabled and style setters change it and call refresh(),
 * which brings the spinner, the content and the cursor into line and lays them out again. The
 * const getters work out the looks afresh from the options, and both sizeHint() and the painting
 * ask them, so measuring and drawing agree. A repaint draws the cached shadows first and the body
 * over them.
 */
#include "TambrixButton.h"

#include "RenderInnerShadow.h"
#include "TambrixProgressIndicator.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

using Shadows = TambrixButton::StyleRow::Shadows;

const QColor white = Qt::white;
const QColor black = Qt::black;
const QColor disabledGrey(0xFFACACAC);
const QColor disabledLabelAssignment(0xFFC9C9C9);
const QColor cancelBorder(0xFFAFAFAF);

// Indexed by the position of a TambrixButtonStyle member.
const std::array<TambrixButton::StyleRow, tambrixButtonStyleRows> styleTable = { {
    { Theme::accentBlue, white, 15, 500, Shadows::soft },
    { Theme::accentBlue, white, 15, 500, Shadows::raised },
    { black, white, 15, 500, Shadows::raised },
    { QColor(0xFFFF1644), white, 15, 500, Shadows::raised },
    { QColor(0xFF2F8400), white, 15, 500, Shadows::raised },
    { Theme::accentBlue, white, 13, 400, Shadows::none },
    { QColor(0xFFEFEFEF), Theme::accentBlue, 15, 500, Shadows::raised },
    { QColor(0xFF696969), QColor(0xFF696969), 15, 500, Shadows::raised },
    { QColor(0xFFF8F8F8), Theme::accentBlue, 13, 400, Shadows::none },
    { QColor(0xFFEFEFEF), QColor(0xFF696969), 15, 500, Shadows::none },
    { QColor(0xFFF8F8F8), QColor(0xFF696969), 15, 500, Shadows::none },
    { QColor(0xFF2F8400), white, 15, 500, Shadows::none },
    { QColor(0xFFF8F8F8), QColor(0xFF696969), 15, 500, Shadows::white },
    { QColor(0xFFFF7F00), white, 13, 700, Shadows::none },
    { QColor(0xFFF8F8F8), QColor(0xFF696969), 15, 500, Shadows::raised },
    { QColor(0xFFEFEFEF), QColor(0xFF696969), 15, 500, Shadows::light },
    // The tutorial bubble's button: a grey label, since white on this grey cannot be read (1.1 : 1; this is 4.8 : 1).
    { QColor(0xFFEFEFEF), QColor(0xFF696969), 15, 500, Shadows::raised },
    { QColor(0xFFEFEFEF), QColor(0xFF2F8400), 15, 500, Shadows::raised },
} };

// Indexed by the position of a TambrixButtonSize member.
const std::array<TambrixButton::SizeRow, 11> sizeTable = { {
    { 32, 0, 0, 0 },
    { 48, 0, 0, 0 },
    { 40, 0, 0, 0 },
    { 32, 0, 8, 8 },
    { 24, 36, 4, 4 },
    { 24, 0, 0, 0 },
    { 48, 16, 0, 0 },
    { 48, 48, 16, 16 },
    { 56, 48, 16, 16 },
    { 48, 16, 14, 16 },
    { 32, 24, 8, 8 },
} };

// The least room on each side of a painted title, whatever the size's padding, at the width it asks for.
constexpr int titleSideRoom = 16;

int position(TambrixButtonStyle style) { return static_cast<int>(style); }
int position(TambrixButtonSize size) { return static_cast<int>(size); }

} // namespace

// A new style needs its row at the same position as its enumerator. at() throws std::out_of_range
// for a position past the table, and a negative one turns into a huge index in the cast and throws
// too.
const TambrixButton::StyleRow& TambrixButton::styleRow(int pos) { return styleTable.at(static_cast<size_t>(pos)); }

const TambrixButton::SizeRow& TambrixButton::sizeRow(int pos) { return sizeTable.at(static_cast<size_t>(pos)); }

// The returned widget has no parent, so it belongs to the caller until a button or a layout adopts
// it. The outer box may be stretched to any room while the label inside keeps its fixed size and
// stays in the middle.
QWidget* TambrixButton::picture(const QString& asset, QSize size)
{
    auto* label = new QLabel;
    label->setFixedSize(size);
    label->setAlignment(Qt::AlignCenter);
    // The image is prepared at three pixels per logical pixel whatever the screen: a 16 x 16
    // picture is scaled to fit 48 x 48 pixels and, with the ratio set on it, still takes up 16 x
    // 16. A null pixmap leaves the label empty but at its full size, so the layout does not shift.
    const qreal ratio = 3.0;
    QPixmap image = AssetPath::pixmap(asset, ratio);
    if (!image.isNull())
    {
        image = image.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
        label->setPixmap(image);
    }
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label, 0, Qt::AlignCenter);
    return box;
}

QWidget* TambrixButton::titleWithPicture(TambrixButtonStyle style, const QString& title, const QString& asset, QSize size)
{
    const StyleRow& look = styleRow(position(style));
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    // The equal stretches on both sides keep the title and its picture together in the middle of a
    // wider button.
    row->addStretch(1);
    auto* label = new QLabel(title);
    // setTitle() and refresh() find the label by this name. Once the box is a button's content,
    // refresh() replaces the font and colour set below with those of the button's own style and
    // state.
    label->setObjectName(QStringLiteral("title"));
    // Without this the label would guess the format, and a title that looks like markup would be
    // rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(TextStyle { look.labelSize, look.labelWeight, 0, 0, look.label }.font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.label);
    label->setPalette(palette);
    row->addWidget(label);
    row->addWidget(picture(asset, size));
    row->addStretch(1);
    return box;
}

TambrixButton::TambrixButton(Options opts, QWidget* parent) : QAbstractButton(parent), options(std::move(opts))
{
    setText(options.title);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_NoSystemBackground);
    // The conditions are read at the moment of the click, so a later setOnPressed() or
    // setLoading() counts without connecting again. The loading test is needed because refresh()
    // leaves a loading button enabled and clicked() still fires.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (options.isEnabled && !options.isLoading && options.onPressed)
            options.onPressed();
    });

    // A child wins over the bottom row, which is then not laid out. With neither, content stays
    // null and paintBody() draws the title itself.
    if (options.child != nullptr)
        content = options.child;
    else if (!options.bottomRow.isEmpty())
    {
        content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(0);
        auto* label = new QLabel(options.title);
        label->setObjectName(QStringLiteral("title"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch();
        for (QWidget* item : options.bottomRow)
            row->addWidget(item);
        row->addStretch();
        column->addLayout(row);
    }
    if (content != nullptr)
    {
        // The button takes ownership of the content here. Mouse events have to pass through it, or
        // a press on the icon or the title would not reach the button.
        content->setParent(this);
        content->setAttribute(Qt::WA_TransparentForMouseEvents);
        for (auto* w : content->findChildren<QWidget*>())
            w->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    refresh();
}

void TambrixButton::setLoading(bool loading)
{
    options.isLoading = loading;
    refresh();
}

void TambrixButton::setButtonEnabled(bool enabled)
{
    // The looks follow this flag and not QWidget::isEnabled(), which also turns false when a
    // parent is disabled.
    options.isEnabled = enabled;
    refresh();
}

void TambrixButton::setButtonStyle(TambrixButtonStyle style)
{
    options.style = style;
    // refresh() picks the brightness only when it creates an indicator, so the old one has to go
    // first. If the button is loading, refresh() builds the new one at once.
    if (spinner != nullptr)
    {
        // The indicator's brightness follows the style.
        delete spinner;
        spinner = nullptr;
    }
    refresh();
}

void TambrixButton::setTitle(const QString& title)
{
    options.title = title;
    setText(title);
    // Content without a label of this name, such as a bare picture, stays as it is. A title change
    // touches no state, so a new size hint and a repaint are enough and refresh() is not called.
    if (auto* label = content != nullptr ? content->findChild<QLabel*>(QStringLiteral("title")) : nullptr)
        label->setText(title);
    updateGeometry();
    update();
}

QColor TambrixButton::backgroundColor() const
{
    // The disabled test comes first, so a button both disabled and loading takes the disabled
    // colour. Buttons of the image size skip it and keep their style's background.
    if (!options.isEnabled && options.size != TambrixButtonSize::image)
        return options.style == TambrixButtonStyle::secondaryAssignment ? QColor(0xFFEFEFEF) : disabledGrey;
    if (options.isLoading && options.style == TambrixButtonStyle::primary)
        return disabledGrey;
    return styleRow(position(options.style)).background;
}

QColor TambrixButton::labelColor() const
{
    if (!options.isEnabled || options.isLoading)
        return options.style == TambrixButtonStyle::secondaryAssignment ? disabledLabelAssignment : white;
    return styleRow(position(options.style)).label;
}

// The order of the two adjustments matters: the fixed 14 for disabled or loading replaces the
// style's size, then a bottom row takes one off. A style of 15 with a row gives 14, and 13 while
// disabled.
QFont TambrixButton::labelFont() const
{
    const StyleRow& row = styleRow(position(options.style));
    TextStyle style { row.labelSize, row.labelWeight, 0, 0, row.label };
    if (!options.isEnabled || options.isLoading)
        style = style.withSize(14).withWeight(500);
    if (!options.bottomRow.isEmpty())
        style = style.withSize(style.size - 1);
    return style.font();
}

int TambrixButton::sizeHeight() const { return sizeRow(position(options.size)).height; }

// Taken from the size's nominal height, so a 48-high size gives 24 even if the body grows taller.
// The painting code caps it at half the body's shorter side.
qreal TambrixButton::cornerRadius() const
{
    return options.style == TambrixButtonStyle::secondaryRect ? 4.0 : sizeHeight() / 2.0;
}

QColor TambrixButton::borderColor() const
{
    switch (options.style)
    {
    case TambrixButtonStyle::cancel:
    case TambrixButtonStyle::cancelLight:
        return cancelBorder;
    case TambrixButtonStyle::secondaryFollow:
        return Theme::accentBlue;
    default:
        return Qt::transparent;
    }
}

// The vertical padding can depend on the enabled state, so switching it may change the button's
// height. With the row 48, 16, 14, 16 and a label 22 high, the body is 22 + 28 = 50 when enabled
// and 22 + 32 = 54 when disabled.
QMargins TambrixButton::padding() const
{
    if (!options.bottomRow.isEmpty())
        return {};
    const bool follow = options.style == TambrixButtonStyle::primaryFollow || options.style == TambrixButtonStyle::secondaryFollow;
    if (follow && options.size != TambrixButtonSize::thinImage)
        return { 16, 4, 16, 4 };
    const SizeRow& row = sizeRow(position(options.size));
    const int vertical = options.isEnabled ? row.verticalPadding : row.verticalPaddingDisabled;
    return { row.horizontalPadding, vertical, row.horizontalPadding, vertical };
}

std::vector<BoxShadow> TambrixButton::shadows() const
{
    if (options.hideShadow)
        return {};
    const QColor dark(0, 0, 0, 37);
    // Two light shadows towards the upper left and a dark one towards the lower right make the
    // button stand out. They are painted in list order, so the dark one lies on top where they
    // overlap.
    auto raisedWith = [&](const QColor& light, QPointF darkOffset) {
        return std::vector<BoxShadow> { { light, { -3, -3 }, 6 }, { light, { -2, -2 }, 2 }, { dark, darkOffset, 2 } };
    };
    switch (styleRow(position(options.style)).shadows)
    {
    case Shadows::none:
        return {};
    case Shadows::soft:
        return { { QColor(255, 255, 255, 89), { -2, -2 }, 2 }, { dark, { 2, 2 }, 2 } };
    case Shadows::raised:
        return raisedWith(QColor(0xFFF8F8F8), { 2, 2 });
    case Shadows::white:
        return raisedWith(white, { 2, 2 });
    case Shadows::light:
        // A disabled button sits lower, with its dark shadow nearer. This is why the enabled state
        // is part of the key in paintShadows().
        return raisedWith(QColor(0xFFF8F8F8), options.isEnabled ? QPointF(2, 2) : QPointF(1, 1));
    }
    return {};
}

qreal TambrixButton::indicatorSize() const { return options.size == TambrixButtonSize::verySmallWithPadding ? 16 : 24; }

QRect TambrixButton::bodyRect() const { return rect().adjusted(shadowMargin, shadowMargin, -shadowMargin, -shadowMargin); }

// For a 48-high size without padding and a title 70.2 wide, the text counts as 71, the sides add
// 32 and the margins 12, which gives 115 x 60 as long as the text is no taller than 48.
QSize TambrixButton::sizeHint() const
{
    const QMargins pad = padding();
    QSize inner;
    if (content != nullptr)
        inner = content->sizeHint();
    else
    {
        // Measured as the label is painted, in fractions: a whole-pixel width can fall short of the painted
        // text by a fraction and elide it.
        const QFont font = labelFont();
        inner = QSize(qCeil(QFontMetricsF(font).horizontalAdvance(options.title)), QFontMetrics(font).height());
    }
    // A title the button paints keeps clear of the rounded ends even where its size has no side padding.
    const int sides = drawsTitle() && !options.title.isEmpty() ? std::max(pad.left() + pad.right(), 2 * titleSideRoom)
                                                               : pad.left() + pad.right();
    const int bodyHeight = std::max(sizeHeight(), inner.height() + pad.top() + pad.bottom());
    // The body is at least as wide as the size is high, so a very short title yields a circle and
    // not an upright oval.
    const int bodyWidth = std::max(sizeHeight(), inner.width() + sides);
    return { bodyWidth + 2 * shadowMargin, bodyHeight + 2 * shadowMargin };
}

// A layout may squeeze the button down to a square body; a painted title is then cut with an
// ellipsis.
QSize TambrixButton::minimumSizeHint() const { return { sizeHeight() + 2 * shadowMargin, sizeHeight() + 2 * shadowMargin }; }

// Brings the child widgets into line with the options. It has to run after any change of style,
// loading or enabled state, and it can be repeated without harm because the indicator is created
// once and then merely shown or hidden.
void TambrixButton::refresh()
{
    QAbstractButton::setEnabled(options.isEnabled);
    setCursor(options.isEnabled && !options.isLoading ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (options.isLoading && spinner == nullptr)
    {
        const auto brightness = options.style == TambrixButtonStyle::secondary ? TambrixProgressIndicator::Brightness::light
                                                                              : TambrixProgressIndicator::Brightness::dark;
        spinner = new TambrixProgressIndicator(indicatorSize(), brightness, std::nullopt, this);
    }
    if (spinner != nullptr)
        spinner->setVisible(options.isLoading);
    if (content != nullptr)
    {
        // Hidden content still answers sizeHint(), so the button does not collapse while the
        // spinner stands in for it.
        content->setVisible(!options.isLoading);
        if (auto* label = content->findChild<QLabel*>(QStringLiteral("title")))
        {
            label->setFont(labelFont());
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, labelColor());
            label->setPalette(palette);
        }
    }
    // Called directly because no real resize may follow: the padding can change with the state,
    // and a new spinner has no place yet. The handler does not use its argument, so null will do.
    resizeEvent(nullptr);
    updateGeometry();
    update();
}

void TambrixButton::resizeEvent(QResizeEvent*)
{
    const QRect body = bodyRect();
    if (content != nullptr)
    {
        // A content of a fixed size (an icon) stands in the middle of the room it is given, not at its corner.
        const QRect room = body.marginsRemoved(padding());
        // The minimum is applied last and wins over the room, so content may stick out of a button
        // that is too small. An icon fixed at 24 x 24 keeps that size in a room of 100 x 48.
        const QSize size = room.size().boundedTo(content->maximumSize()).expandedTo(content->minimumSize());
        content->setGeometry(QStyle::alignedRect(layoutDirection(), Qt::AlignCenter, size, room));
    }
    if (spinner != nullptr)
    {
        const int s = qRound(indicatorSize());
        // QRect::center() rounds down for an even width, hence the + 1. A body from x = 6 to 105
        // has its centre at 55, so a 24-wide spinner covers 44 to 67 and leaves 38 pixels on
        // either side.
        spinner->setGeometry(QRect(body.center().x() - s / 2 + 1, body.center().y() - s / 2 + 1, s, s));
    }
}

// The body comes in as an argument because paintEvent() also paints it at the origin of a separate
// picture, where bodyRect() would be off by the margin.
void TambrixButton::paintBody(QPainter& painter, const QRectF& body) const
{
    const qreal radius = std::min(cornerRadius(), std::min(body.width(), body.height()) / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor());
    painter.drawRoundedRect(body, radius, radius);
    const QColor border = borderColor();
    if (border.alpha() > 0)
    {
        painter.setPen(QPen(border, 1));
        painter.setBrush(Qt::NoBrush);
        // A pen of width 1 straddles its path, so the half-pixel inset keeps the whole stroke
        // inside the body.
        painter.drawRoundedRect(body.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
    if (content == nullptr && !options.isLoading)
    {
        painter.setFont(labelFont());
        painter.setPen(labelColor());
        // Just the padding is taken off here, not the side room sizeHint() adds, so a squeezed
        // title uses up that room before it is elided.
        const QRectF textBox = body.marginsRemoved(padding());
        const QString shown = QFontMetrics(labelFont()).elidedText(options.title, Qt::ElideRight, qRound(textBox.width()));
        painter.drawText(textBox, Qt::AlignCenter, shown);
    }
}

void TambrixButton::paintShadows(QPainter& painter, const QRectF& body, qreal radius) const
{
    const std::vector<BoxShadow> set = shadows();
    if (set.empty())
        return;
    // Blurring is the costly part of a button's paint; the picture is kept until the shape or the set changes.
    const qreal ratio = devicePixelRatioF();
    // Whatever alters the shadow picture has to be in this key, or a stale picture is drawn. The
    // size option shows through the body and the radius, and hideShadow has already returned
    // above.
    const QString key = QStringLiteral("%1x%2@%3 r%4 %5 %6")
                            .arg(body.width()).arg(body.height()).arg(ratio).arg(radius)
                            .arg(static_cast<int>(options.style)).arg(options.isEnabled);
    if (key != shadowKey)
    {
        shadowKey = key;
        // The picture covers the whole widget, as the shadows spill into the margin: 112 x 60 at a
        // ratio of 2 takes 224 x 120 pixels. A new QImage holds undefined pixels, so it is cleared
        // before painting.
        shadowPicture = QImage((size() * ratio), QImage::Format_ARGB32_Premultiplied);
        shadowPicture.setDevicePixelRatio(ratio);
        shadowPicture.fill(Qt::transparent);
        QPainter picture(&shadowPicture);
        picture.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(body, radius, radius);
        for (const BoxShadow& shadow : set)
            shadow.paint(picture, shape);
    }
    painter.drawImage(QPointF(0, 0), shadowPicture);
}

void TambrixButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = bodyRect();
    const qreal radius = std::min(cornerRadius(), std::min(body.width(), body.height()) / 2);
    paintShadows(painter, body, radius);

    if (!looksPressedIn())
    {
        paintBody(painter, body);
        return;
    }
    // Pressed in: the body is painted into a picture and drawn with an inner shadow from above.
    const qreal ratio = devicePixelRatioF();
    QImage picture((body.size() * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    {
        // The inner block ends this painter before the picture is read below.
        QPainter inner(&picture);
        paintBody(inner, QRectF(QPointF(0, 0), body.size()));
    }
    RenderInnerShadow pressed;
    pressed.blur = 6;
    pressed.color = QColor(0, 0, 0, 40);
    pressed.dx = 0;
    pressed.dy = 3;
    painter.save();
    painter.translate(body.topLeft());
    pressed.paint(painter, picture);
    painter.restore();
}
