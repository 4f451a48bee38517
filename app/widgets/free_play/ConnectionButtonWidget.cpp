/*
 * Paints a button whose body changes width inside a widget of constant size, and decides when that
 * body folds and opens. A changed device list goes from setDevices to updateSmallButton, which
 * compares the count with the previous one and starts timers that fold the body later. Folding and
 * opening flip one flag and animate bodyWidth towards the matching width. Drawing, text layout and
 * hit testing derive their geometry from bodyRect, so they agree at every step of the animation.
 */
#include "ConnectionButtonWidget.h"

#include "utils/styles/FittedFont.h"

#include "utils/Clock.h"
#include "utils/Scheduler.h"
#include "utils/images/AssetPath.h"
#include "utils/painters/BoxShadow.h"
#include "utils/styles/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int innerMargin = 13;
constexpr int iconSize = 30;
constexpr int iconGap = 12;
constexpr int labelGap = 10;
constexpr int badgeSize = 16;

} // namespace

ConnectionButtonWidget::ConnectionButtonWidget(Clock& clockSource, Scheduler& timers, QWidget* parent)
    : QWidget(parent), clock(clockSource), scheduler(timers), widthAnimation(new QVariantAnimation(this))
{
    setObjectName("connectionButton");
    // The widget keeps the expanded size; only the body as drawn is the button (the cursor follows it).
    setMouseTracking(true);
    setAttribute(Qt::WA_TranslucentBackground);
    widthAnimation->setDuration(widthAnimationMs);
    // bodyWidth is stored before bodyResized goes out, so a listener that asks for bodyRect or
    // textLayout gets the new width.
    connect(widthAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        bodyWidth = value.toReal();
        update();
        emit bodyResized();
    });
}

// Room for the expanded body with a margin on each side for the shadow: 375 + 32 = 407 wide and 56
// + 32 = 88 high, also while folded.
QSize ConnectionButtonWidget::sizeHint() const { return QSize(expandedWidth + 2 * margin, bodyHeight + 2 * margin); }

void ConnectionButtonWidget::setDevices(const Devices& devices)
{
    // With nothing connected the engine's device poll reports the same empty list every second: a list
    // like the one shown changes nothing, and neither repaints nor starts another collapse timer.
    if (anyDevices && devices == current)
        return;
    // The flag lets the first list through even when it equals the default, empty one; without it
    // a start with no devices would never schedule the first fold.
    anyDevices = true;
    current = devices;
    update();
    updateSmallButton(devices.count);
}

void ConnectionButtonWidget::setFirmwareUpdateAvailable(bool available)
{
    // The badge also depends on korvanta2Connected in the device list, so either setter can make
    // it appear or vanish, and both repaint.
    firmwareUpdate = available;
    update();
}

void ConnectionButtonWidget::updateSmallButton(int count)
{
    // Only a falling count on a folded button opens it: going from 2 to 1 starts the notice. While
    // the notice is open, further changes match neither branch and just update lastCount, so they
    // do not prolong it.
    if (collapsed && count < lastCount)
    {
        disconnectedTime = clock.now();
        expand();
        scheduler.schedule(std::chrono::seconds(10), this, [this] {
            // secsTo counts whole seconds, so the limit of 8 leaves slack around the 10 second
            // timer. The time is cleared before folding because it selects the disconnect texts
            // and blocks the ordinary fold timer below.
            if (disconnectedTime && disconnectedTime->secsTo(clock.now()) > 8)
            {
                disconnectedTime.reset();
                collapse();
            }
        });
    }
    else if (!collapsed && !disconnectedTime)
    {
        // With something connected the line stays for 1 second, with nothing for 10. Each changed
        // list that arrives while the body is open starts another timer, so the callback checks
        // the flag and a later one does not restart the animation on a folded button.
        scheduler.schedule(count > 0 ? std::chrono::seconds(1) : std::chrono::seconds(10), this, [this] {
            if (!collapsed)
                collapse();
        });
    }
    // Recorded in every case, so the next comparison is against the latest list and not the one
    // shown when the button folded.
    lastCount = count;
}

void ConnectionButtonWidget::collapse()
{
    collapsed = true;
    animateWidth();
}

void ConnectionButtonWidget::expand()
{
    collapsed = false;
    animateWidth();
}

// The callers set the collapsed flag first, because targetBodyWidth reads it. Starting from the
// current width makes a reversal smooth: opened again at 200, the body runs from 200 to 375
// without a jump.
void ConnectionButtonWidget::animateWidth()
{
    widthAnimation->stop();
    widthAnimation->setStartValue(bodyWidth);
    // The cast gives both ends the same type; QVariantAnimation does not interpolate between a
    // real and an integer.
    widthAnimation->setEndValue(static_cast<qreal>(targetBodyWidth()));
    widthAnimation->start();
    update();
}

QString ConnectionButtonWidget::firstLine() const
{
    const AppLocalizations& texts = localizations();
    // The disconnect notice comes before the count, so losing one of two devices shows the
    // disconnected title although one is still connected.
    if (disconnectedTime)
        return texts.deviceDisconnectedTitle();
    if (current.count == 1)
        return texts.deviceConnectedTitle();
    if (current.count >= 2)
        return texts.devicesConnectedTitle();
    return texts.deviceNotConnectedTitle();
}

std::optional<QString> ConnectionButtonWidget::secondLine() const
{
    if (!disconnectedTime)
        return std::nullopt;
    return current.connectedString;
}

QRectF ConnectionButtonWidget::bodyRect() const
{
    // Aligned to the right edge: the body grows to the left.
    const qreal right = width() - margin;
    // In a widget 407 wide the right edge is at 391, so the left edge lies at 16 when expanded and
    // at 335 when folded.
    return QRectF(right - bodyWidth, margin, bodyWidth, bodyHeight);
}

void ConnectionButtonWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF body = bodyRect();
    QPainterPath shape;
    shape.addRoundedRect(body, 28, 28);
    // The shadow is painted before the clip is set, since it falls outside the body and would be
    // cut away.
    BoxShadow { QColor(0, 0, 0, 41), QPointF(0, 6), 10 }.paint(painter, shape);
    painter.fillPath(shape, Qt::white);

    painter.save();
    painter.setClipPath(shape);
    const QString icon = current.count > 0 ? QStringLiteral("assets/images/connection/connected-device.png")
                                           : QStringLiteral("assets/images/connection/disconnected-device.png");
    // The content keeps its expanded layout from the right edge and is cut while the width changes.
    const qreal contentLeft = body.right() - expandedWidth + innerMargin;
    // The folded inset (56 - 30) / 2 = 13 equals innerMargin, so the icon keeps the same distance
    // from the body's left edge at both widths and does not jump when the fold ends.
    const qreal iconLeft = collapsed && bodyWidth <= collapsedWidth + 0.5
        ? body.left() + (collapsedWidth - iconSize) / 2.0
        : std::max(contentLeft, body.left() + (collapsedWidth - iconSize) / 2.0);
    const QRectF iconBox(iconLeft, body.center().y() - iconSize / 2.0, iconSize, iconSize);
    painter.drawPixmap(iconBox, AssetPath::pixmap(icon, devicePixelRatioF()), QRectF());

    // The half pixel of tolerance absorbs fractional animation values; at the folded width only
    // the icon is drawn.
    if (bodyWidth > collapsedWidth + 0.5)
    {
        const TextStyle settingsStyle = this->settingsStyle();
        painter.setFont(settingsStyle.font());
        painter.setPen(settingsStyle.color);
        const QString settings = localizations().settingsTitle();
        const qreal settingsWidth = QFontMetricsF(painter.font()).horizontalAdvance(settings);
        const qreal settingsLeft = body.right() - innerMargin - settingsWidth;
        painter.drawText(QRectF(settingsLeft, body.top(), settingsWidth + 1, body.height()), Qt::AlignVCenter, settings);

        const TextLayout layout = textLayout();
        const QRectF textBox = layout.box;
        const TextStyle firstStyle = Theme::text(Theme::TextRole::titleSmall).heavier();
        const auto second = secondLine();
        const QFont firstFont = layout.first;
        const QFontMetricsF firstMetrics(firstFont);
        const TextStyle secondStyle = Theme::text(Theme::TextRole::bodyMedium).heavier();
        const QFont secondFont = layout.second;
        const QFontMetricsF secondMetrics(secondFont);
        const qreal firstHeight = firstMetrics.height() * layout.firstLines;
        const qreal blockHeight = firstHeight + (second ? secondMetrics.height() : 0);
        // Centres the lines as one block. Line heights of 20 and 18 would make 38, which starts 9
        // below the top of the 56 high body.
        qreal top = textBox.center().y() - blockHeight / 2;
        painter.setFont(firstFont);
        painter.setPen(firstStyle.color);
        if (layout.firstLines > 1)
            painter.drawText(QRectF(textBox.left(), top, textBox.width(), firstHeight), Qt::AlignLeft | Qt::TextWordWrap, firstLine());
        else
            painter.drawText(QRectF(textBox.left(), top, textBox.width(), firstMetrics.height()), Qt::AlignLeft,
                firstMetrics.elidedText(firstLine(), Qt::ElideRight, textBox.width()));
        if (second)
        {
            // Moving down by a single line is enough, because textLayout allows two first lines
            // only when there is no second line.
            top += firstMetrics.height();
            painter.setFont(secondFont);
            painter.setPen(secondStyle.color);
            painter.drawText(QRectF(textBox.left(), top, textBox.width(), secondMetrics.height()), Qt::AlignLeft,
                secondMetrics.elidedText(*second, Qt::ElideRight, textBox.width()));
        }
    }
    // Ends the clip before the badge is drawn; the badge sits in the corner that the rounded shape
    // leaves out and would otherwise be mostly cut off.
    painter.restore();

    if (showsFirmwareBadge())
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::orange);
        painter.drawEllipse(QRectF(body.right() - badgeSize, body.top(), badgeSize, badgeSize));
    }
}

TextStyle ConnectionButtonWidget::settingsStyle()
{
    return Theme::text(Theme::TextRole::bodyLarge).heavier().withColor(Theme::accentBlue);
}

ConnectionButtonWidget::TextLayout ConnectionButtonWidget::textLayout() const
{
    // From the body's right edge, beside the icon, which stops at the body's left while it folds.
    const QRectF body = bodyRect();
    const qreal settingsWidth = QFontMetricsF(settingsStyle().font()).horizontalAdvance(localizations().settingsTitle());
    const qreal settingsLeft = body.right() - innerMargin - settingsWidth;
    const qreal iconLeft = std::max(body.right() - expandedWidth + innerMargin, body.left() + (collapsedWidth - iconSize) / 2.0);
    const qreal textLeft = iconLeft + iconSize + iconGap;
    // The text gets what lies between icon and settings label. Expanded, with a label 60 wide, it
    // starts 13 + 30 + 12 = 55 from the body's left and ends at 375 - 13 - 60 - 10 = 292, leaving
    // 237.
    const QRectF box(textLeft, body.top(), settingsLeft - labelGap - textLeft, body.height());
    TextLayout layout { box, shrunkToFit(Theme::text(Theme::TextRole::titleSmall).heavier().font(), firstLine(), box.width()),
        shrunkToFit(Theme::text(Theme::TextRole::bodyMedium).heavier().font(), secondLine().value_or(QString()), box.width()) };
    // Still too long at the smallest size, and alone: it takes two lines of the body rather than being cut.
    if (!secondLine() && QFontMetricsF(layout.first).horizontalAdvance(firstLine()) > box.width())
        layout.firstLines = QFontMetricsF(layout.first)
                                .boundingRect(box, Qt::AlignLeft | Qt::TextWordWrap, firstLine())
                                .height() > QFontMetricsF(layout.first).height() * 1.5 ? 2 : 1;
    return layout;
}

bool ConnectionButtonWidget::hitsBody(const QPointF& point) const
{
    QPainterPath shape;
    // The radius must match the one in paintEvent, so that the cut-off corners do not take
    // presses.
    shape.addRoundedRect(bodyRect(), 28, 28);
    return shape.contains(point);
}

void ConnectionButtonWidget::mousePressEvent(QMouseEvent* event)
{
    // Beside the body the press belongs to what lies there (the kit title, the pane).
    if (!hitsBody(event->position()))
    {
        // An ignored mouse event goes on to the parent widget.
        event->ignore();
        return;
    }
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void ConnectionButtonWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (hitsBody(event->position()))
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QWidget::mouseMoveEvent(event);
}
