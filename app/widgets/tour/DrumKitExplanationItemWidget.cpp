#include "DrumKitExplanationItemWidget.h"

#include "screens/tour/DrumKitTourHooks.h"
#include "utils/LocalizationHelperStateless.h"
#include "utils/images/AssetPath.h"
#include "utils/styles/Theme.h"
#include "widgets/animation/Tween.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace {

constexpr qreal labelTilt = -8;
constexpr qreal labelGap = 4;

TextStyle labelStyle(const QColor& colour) { return Theme::text(Theme::TextRole::bodyMedium).withWeight(700).withColor(colour); }

} // namespace

DrumKitExplanationItemWidget::DrumKitExplanationItemWidget(DrumKitExplanationItemType item, double halfHeight, double shift,
    bool hidden, bool colouredMarker, QWidget* parent)
    : QWidget(parent), type(item), hiddenFlag(hidden), coloured(colouredMarker), fade(new Tween(fadeMs, this))
{
    setObjectName(QStringLiteral("tourMarker"));
    const QPointF anchor = DrumKitExplanationItemContent::anchor(item);
    origin = QPointF(int(anchor.x() - shift), int(halfHeight + anchor.y()));
    place();
    fade->setValue(hidden ? 1 : 0);
    connect(fade, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    setCursor(hidden ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

QString DrumKitExplanationItemWidget::name() const
{
    return DrumKitExplanationItemContent::name(type, LocalizationHelperStateless::localizations(this));
}

QSizeF DrumKitExplanationItemWidget::labelSize() const
{
    const QFontMetricsF metrics(labelStyle(Theme::orange).font());
    return { metrics.horizontalAdvance(name()), metrics.height() };
}

QRectF DrumKitExplanationItemWidget::markerRect() const
{
    const bool upper = DrumKitExplanationItemContent::isUpper(type);
    return { origin + QPointF(0, upper ? 0 : DrumKitExplanationItemContent::lineLength(type)), QSizeF(markerSize, markerSize) };
}

QRectF DrumKitExplanationItemWidget::lineRect() const
{
    const bool upper = DrumKitExplanationItemContent::isUpper(type);
    const int line = DrumKitExplanationItemContent::lineLength(type);
    return { origin + QPointF(markerSize / 2.0 - 1.5, upper ? markerSize : 0), QSizeF(3, line) };
}

QRectF DrumKitExplanationItemWidget::labelRect(LabelSide labelSide) const
{
    const QRectF marker = markerRect();
    const QSizeF size = labelSize();
    QPointF centre;
    switch (labelSide)
    {
    case LabelSide::right:
        centre = QPointF(marker.right() + labelGap + size.width() / 2, marker.center().y());
        break;
    case LabelSide::left:
        centre = QPointF(marker.left() - labelGap - size.width() / 2, marker.center().y());
        break;
    case LabelSide::away:
    {
        // Above an upper marker, below a lower one: on the side its line does not run to.
        const qreal offset = marker.height() / 2 + labelGap + size.height() / 2;
        centre = marker.center() + QPointF(0, DrumKitExplanationItemContent::isUpper(type) ? -offset : offset);
        break;
    }
    }
    QTransform tilt;
    tilt.translate(centre.x(), centre.y());
    tilt.rotate(labelTilt);
    return tilt.mapRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size));
}

void DrumKitExplanationItemWidget::setLabelSide(LabelSide labelSide)
{
    side = labelSide;
    place();
    update();
}

void DrumKitExplanationItemWidget::place()
{
    const QRect drawn = markerRect().united(lineRect()).united(labelRect()).toAlignedRect();
    setGeometry(drawn);
    // Presses between the marker and its name belong to whatever lies below.
    QRegion taken(markerRect().translated(-drawn.topLeft()).toAlignedRect());
    taken += labelRect().translated(-drawn.topLeft()).toAlignedRect();
    setMask(taken);
}

void DrumKitExplanationItemWidget::placeLabels(const std::vector<DrumKitExplanationItemWidget*>& markers, const QRectF& area)
{
    std::vector<QRectF> taken;
    for (const DrumKitExplanationItemWidget* marker : markers)
        taken.insert(taken.end(), { marker->markerRect(), marker->lineRect() });
    for (DrumKitExplanationItemWidget* marker : markers)
    {
        const auto clear = [&](const QRectF& label) {
            if (!area.contains(label))
                return false;
            for (const QRectF& other : taken)
                if (other != marker->markerRect() && other != marker->lineRect() && other.intersects(label))
                    return false;
            return true;
        };
        LabelSide chosen = LabelSide::right;
        for (const LabelSide candidate : { LabelSide::right, LabelSide::left, LabelSide::away })
            if (clear(marker->labelRect(candidate)))
            {
                chosen = candidate;
                break;
            }
        marker->setLabelSide(chosen);
        taken.push_back(marker->labelRect());
    }
}

void DrumKitExplanationItemWidget::setHidden(bool hidden)
{
    if (hidden == hiddenFlag)
        return;
    hiddenFlag = hidden;
    setCursor(hidden ? Qt::ArrowCursor : Qt::PointingHandCursor);
    if (hidden)
        fade->forward();
    else
        fade->reverse();
}

double DrumKitExplanationItemWidget::opacity() const
{
    return 1 - fade->value();
}

QColor DrumKitExplanationItemWidget::colour() const
{
    return coloured ? DrumKitExplanationItemContent::colour(type) : Theme::orange;
}

void DrumKitExplanationItemWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (hiddenFlag || event->button() != Qt::LeftButton)
        return;
    DrumKitTourHooks::shared().showExplanationDialog(this, type);
}

void DrumKitExplanationItemWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity());
    painter.translate(-pos());
    const QColor shade = colour();
    const bool upper = DrumKitExplanationItemContent::isUpper(type);
    const QRectF marker = markerRect();
    const QRectF line = lineRect();

    // The line fades out towards the drum.
    QLinearGradient towards(line.center().x(), upper ? line.top() : line.bottom(), line.center().x(), upper ? line.bottom() : line.top());
    towards.setColorAt(0, shade);
    QColor clear = shade;
    clear.setAlpha(0);
    towards.setColorAt(1, clear);
    painter.fillRect(line, towards);

    QPixmap play = AssetPath::pixmap(QStringLiteral("assets/images/onboarding/onboarding-play-button.png"), devicePixelRatioF());
    QPainter tint(&play);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(play.rect(), shade);
    tint.end();
    painter.drawPixmap(marker, play, QRectF(QPointF(0, 0), play.size()));

    // The name, bold and a little tilted about its centre.
    const QSizeF size = labelSize();
    painter.setFont(labelStyle(shade).font());
    painter.setPen(shade);
    painter.translate(labelRect().center());
    painter.rotate(labelTilt);
    painter.drawText(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), Qt::AlignCenter, name());
}
