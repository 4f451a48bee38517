/*
 * Draws a rounded box with a clickable header row and a list of entry buttons under it. The box is
 * driven through show(), which replaces the text, the header kind and the entries together;
 * presses only emit signals, so what is shown changes when show() is called again. The header
 * button is a bare click target whose painting comes back to paintHeader(), which reads the title,
 * the kind and the arrow's angle kept by the box.
 */
#include "PresetListBox.h"

#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace {

const QColor hairline(0xFFC9C9C9);
const QColor promptGrey(0xFF969696);

// The header row: the whole row is one button, painted by the box.
class HeaderButton : public QAbstractButton
{
public:
    HeaderButton(PresetListBox* box, std::function<void(QWidget*)> paint) : QAbstractButton(box), paint(std::move(paint))
    {
        setObjectName(QStringLiteral("presetHeader"));
        setFixedHeight(PresetListBox::headerHeight);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override { paint(this); }

private:
    std::function<void(QWidget*)> paint;
};

} // namespace

PresetListBox::PresetListBox(QWidget* parent)
    : QWidget(parent),
      disclosure(AssetPath::resource(QStringLiteral("assets/images/general/disclosure-icon.png"))),
      clearIcon(AssetPath::resource(QStringLiteral("assets/images/general/clear-text-button.png")))
{
    setObjectName(QStringLiteral("presetListBox"));
    auto* column = new QVBoxLayout(this);
    // One pixel on each side keeps the children off the outline that paintEvent() strokes.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    // The button is a child of the box, so the captured pointer stays valid for as long as the
    // button can paint.
    auto* headerButton = new HeaderButton(this, [this](QWidget* on) { paintHeader(on); });
    connect(headerButton, &QAbstractButton::clicked, this, &PresetListBox::headerPressed);
    header = headerButton;
    column->addWidget(header);
    entries = new QWidget(this);
    entries->setObjectName(QStringLiteral("presetEntries"));
    entriesLayout = new QVBoxLayout(entries);
    entriesLayout->setContentsMargins(0, 0, 0, 0);
    entriesLayout->setSpacing(0);
    column->addWidget(entries);
    entries->hide();
    turn = new QVariantAnimation(this);
    turn->setDuration(turnMs);
    connect(turn, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        angle = value.toReal();
        header->update();
    });
}

QList<QWidget*> PresetListBox::entryButtons() const { return shownEntries; }

// The name hides QWidget::show() for this type, so the box itself is made visible with
// setVisible() or through a QWidget pointer.
void PresetListBox::show(const QString& headerText, Header headerKind, const QStringList& entryTexts)
{
    title = headerText;
    if (headerKind != kind && headerKind != Header::clear)
    {
        // Down while collapsed, up while expanded.
        turn->stop();
        // Starting from the current angle lets a change in mid-turn carry on without a jump:
        // stopped at 150 on the way up, the arrow goes back from 150 to 90.
        turn->setStartValue(angle);
        turn->setEndValue(headerKind == Header::expanded ? 270.0 : 90.0);
        turn->start();
    }
    kind = headerKind;
    header->update();

    // An entry may be the button whose press led here: it goes once that has returned.
    for (QWidget* old : shownEntries)
    {
        // deleteLater() leaves the button alive until control returns to the event loop, so it is
        // hidden now to keep it out of the layout beside the new ones.
        old->hide();
        old->deleteLater();
    }
    shownEntries.clear();
    for (const QString& text : entryTexts)
    {
        // Names come from the server: "&" must not turn into a shortcut marker.
        auto* button = new QPushButton(QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")), entries);
        button->setObjectName(QStringLiteral("presetEntry"));
        // The property and the signal below carry the name as given, without the doubled
        // ampersands.
        button->setProperty("entry", text);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setMinimumHeight(headerHeight);
        button->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
        button->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 0 16px; border: none; border-top: 1px solid #EBEBEB; }"));
        connect(button, &QPushButton::clicked, this, [this, text] { emit entryPressed(text); });
        entriesLayout->addWidget(button);
        shownEntries << button;
    }
    entries->setVisible(!entryTexts.isEmpty());
    update();
}

void PresetListBox::paintHeader(QWidget* on)
{
    QPainter painter(on);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect area = on->rect().adjusted(16, 0, -16, 0);
    painter.setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    painter.setPen(promptGrey);
    // The 32 pixels kept free hold the 20-pixel icon and a 12-pixel gap.
    const QRect textArea = area.adjusted(0, 0, -32, 0);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter,
        painter.fontMetrics().elidedText(title, Qt::ElideRight, textArea.width()));
    const QRectF icon(area.right() - 20, area.center().y() - 10, 20, 20);
    if (kind == Header::clear)
    {
        if (!clearIcon.isNull())
            painter.drawPixmap(icon, clearIcon, clearIcon.rect());
        return;
    }
    if (disclosure.isNull())
        return;
    // Rotation turns about the origin, so the icon's centre is moved there and back. The text is
    // already drawn and stays level.
    painter.translate(icon.center());
    painter.rotate(angle);
    painter.translate(-icon.center());
    painter.drawPixmap(icon, disclosure, disclosure.rect());
}

void PresetListBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half a pixel of inset centres the 1-pixel stroke on the edge pixels and keeps it inside the
    // widget.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), cornerRadius, cornerRadius);
    painter.fillPath(shape, Qt::white);
    painter.setPen(QPen(hairline, 1));
    painter.drawPath(shape);
    if (entries->isVisible())
        painter.drawLine(QPointF(1, headerHeight + 1.5), QPointF(width() - 1, headerHeight + 1.5));
}
