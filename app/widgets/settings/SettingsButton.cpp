/*
 * Builds a settings row from its options and paints the card behind it. The constructor decides
 * once which parts exist, and later setters only change texts. The button type supplies the space
 * above and below, which goes into the fixed height, the layout margins and the card rectangle
 * alike. Painting and hit testing both use that rectangle, so the visible card and the clickable
 * area agree.
 */
#include "SettingsButton.h"

#include "utils/images/AssetPath.h"
#include "utils/painters/CornerPath.h"
#include "utils/styles/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>

namespace {

// A small picture of the row drawn from its vector file; it lets clicks through to the row.
class RowIcon : public QWidget
{
public:
    // The file is loaded once here and rendered again from memory at each paint.
    RowIcon(const QString& asset, QSize size, const QString& name, QWidget* parent) : QWidget(parent), renderer(AssetPath::resource(asset))
    {
        setFixedSize(size);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(name);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, rect());
    }

private:
    QSvgRenderer renderer;
};

// Makes a label in a theme role's font and colour. Plain text keeps markup characters in a title
// or value literal, and the mouse passes through so that the row gets the click.
QLabel* plainLabel(const QString& text, Theme::TextRole role, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(Theme::text(role).font());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Theme::text(role).color);
    label->setPalette(palette);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

SettingsButton::SettingsButton(Options options, QWidget* parent)
    : QAbstractButton(parent), buttonType(options.type), light(options.light)
{
    const int above = SettingsButtonTypeStyle::spaceAbove(buttonType);
    const int below = SettingsButtonTypeStyle::spaceBelow(buttonType);
    // With 16 above and 0 below, for example, the widget is 80 high and the card keeps its 64.
    setFixedHeight(above + rowHeight + below);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Noted before the callback is moved out below; afterwards options.onPressed can no longer
    // tell whether there was an action, and the disclosure arrow still depends on it.
    const bool hasAction = static_cast<bool>(options.onPressed);
    if (hasAction)
    {
        setCursor(Qt::PointingHandCursor);
        connect(this, &QAbstractButton::clicked, this, [action = std::move(options.onPressed)] { action(); });
    }
    else
        setEnabled(false);

    auto* row = new QHBoxLayout(this);
    // The same space above and below as in the height, so the contents are centred on the card and
    // not on the whole widget.
    row->setContentsMargins(sideSpace, above, sideSpace, below);
    row->setSpacing(0);
    if (options.link)
    {
        linkIcon = new RowIcon(QStringLiteral("assets/images/info/open-website.svg"), { 11, 11 }, QStringLiteral("linkIcon"), this);
        row->addWidget(linkIcon, 0, Qt::AlignVCenter);
        row->addSpacing(8);
    }
    titleLabel = plainLabel(options.title, Theme::TextRole::titleMedium, this);
    titleLabel->setObjectName(QStringLiteral("settingsTitle"));
    row->addWidget(titleLabel, 0, Qt::AlignVCenter);
    if (options.value)
    {
        row->addSpacing(6);
        valueLabel = plainLabel(*options.value, Theme::TextRole::bodyLarge, this);
        valueLabel->setObjectName(QStringLiteral("settingsValue"));
        row->addWidget(valueLabel, 0, Qt::AlignVCenter);
    }
    row->addStretch(1);
    if (options.trailing != nullptr)
    {
        trailingWidget = options.trailing;
        // The row becomes the Qt parent and so deletes the control with itself.
        trailingWidget->setParent(this);
        row->addWidget(trailingWidget, 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The arrow needs an action as well as the option, so a disabled row does not show one.
    if (hasAction && options.disclosure)
    {
        if (trailingWidget != nullptr)
            row->addSpacing(16);
        disclosureIcon = new RowIcon(QStringLiteral("assets/images/general/disclosure-icon.svg"), { 7, 12 },
            QStringLiteral("disclosureIcon"), this);
        row->addWidget(disclosureIcon, 0, Qt::AlignVCenter);
    }
}

void SettingsButton::setTitle(const QString& text) { titleLabel->setText(text); }

void SettingsButton::setValue(const QString& text)
{
    // The value label exists only if a value was given at construction, even an empty one;
    // otherwise the new text is dropped.
    if (valueLabel != nullptr)
        valueLabel->setText(text);
}

QRect SettingsButton::cardRect() const
{
    return rect().adjusted(0, SettingsButtonTypeStyle::spaceAbove(buttonType), 0, -SettingsButtonTypeStyle::spaceBelow(buttonType));
}

// height() is the fixed height set in the constructor.
QSize SettingsButton::sizeHint() const { return { QAbstractButton::sizeHint().width(), height() }; }

// Presses in the space around the card do not count as clicks.
bool SettingsButton::hitButton(const QPoint& position) const { return cardRect().contains(position); }

void SettingsButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = cardRect();
    const qreal top = SettingsButtonTypeStyle::roundedTop(buttonType) ? cornerRadius : 0;
    const qreal bottom = SettingsButtonTypeStyle::roundedBottom(buttonType) ? cornerRadius : 0;
    const QPainterPath shape = CornerPath::rounded(card, { top, top, bottom, bottom });
    QColor fill = rowColour();
    // Pressing divides the brightness by 1.04, so the light 248 becomes about 238.
    if (isDown())
        fill = fill.darker(104);
    painter.fillPath(shape, fill);
    // The line covers the card's last point in height and is inset on both sides: a card 300 wide
    // gets a line of 268 starting at 16.
    if (SettingsButtonTypeStyle::separatorBelow(buttonType))
        painter.fillRect(QRectF(card.left() + sideSpace, card.bottom() - 1, card.width() - 2 * sideSpace, 1), separatorColour);
}
