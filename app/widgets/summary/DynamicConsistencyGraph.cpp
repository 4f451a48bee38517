/*
 * Paints the ring chart in layers, from the pressed-in dish through the raised disc to the limb
 * rings. One Tween, started once by the scheduler after a delay, drives the rings' growth; each
 * change of its value repaints the whole widget. All layers take their position from dishRect,
 * which leaves an equal margin on every side for the outer ring's stroke.
 */
#include "DynamicConsistencyGraph.h"

#include "SummaryPanelStyle.h"

#include "utils/Scheduler.h"
#include "utils/painters/BoxShadow.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/RenderInnerShadow.h"

#include <QPainter>
#include <QPainterPath>

DynamicConsistencyGraph::DynamicConsistencyGraph(SummaryDynamicConsistency record, QWidget* parent)
    : QWidget(parent), record(record), reveal(new Tween(revealMs, this))
{
    setObjectName(QStringLiteral("dynamicConsistencyRing"));
    setFixedSize(side + 2 * ringOverhang, side + 2 * ringOverhang);
    connect(reveal, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    Scheduler::shared().schedule(std::chrono::milliseconds(revealDelayMs), this, [this] { reveal->forward(); });
}

// The eased progress of the rings; the tween itself runs linearly and the curve is applied on
// reading.
double DynamicConsistencyGraph::revealValue() const { return reveal->curved(Curves::easeOut()); }

QRectF DynamicConsistencyGraph::dishRect() const { return QRectF(ringOverhang, ringOverhang, side, side); }

void DynamicConsistencyGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ratio = devicePixelRatioF();
    const QRectF box = dishRect();
    // The dish is drawn at device resolution so that its edge stays sharp on scaled screens: at a
    // ratio of 2 the image is 334 pixels wide.
    QImage dish(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    dish.setDevicePixelRatio(ratio);
    dish.fill(Qt::transparent);
    {
        QPainter circle(&dish);
        circle.setRenderHint(QPainter::Antialiasing);
        circle.setPen(Qt::NoPen);
        circle.setBrush(Qt::white);
        circle.drawEllipse(QRectF(0, 0, side, side));
    }
    RenderInnerShadow pressed;
    pressed.blur = 15;
    pressed.color = QColor::fromRgba(0x20000000);
    pressed.dy = 3;
    QImage shaded = pressed.render(dish);
    // With the ratio set, drawImage shows the image 167 units wide instead of its full pixel
    // count.
    shaded.setDevicePixelRatio(ratio);
    painter.drawImage(box.topLeft(), shaded);

    QPainterPath disc;
    // An inset of 24 on each side leaves a disc 119 across.
    disc.addEllipse(box.adjusted(24, 24, -24, -24));
    // The shadow goes down first, so the disc covers the part beneath it.
    BoxShadow { QColor(0, 0, 0, 16), QPointF(3, 3), 10 }.paint(painter, disc);
    painter.fillPath(disc, SummaryPanelStyle::cardColour);
    // The rings are laid out in the dish's own square; strokes that go past its edge fall into the
    // widget's margin.
    painter.translate(box.topLeft());
    DynamicConsistencyPainter(record.hands, record.feet, revealValue()).paint(painter, box.size());
}
