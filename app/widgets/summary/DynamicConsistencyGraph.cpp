#include "DynamicConsistencyGraph.h"

#include "SummaryPanelStyle.h"

#include "utils/Scheduler.h"
#include "utils/painters/BoxShadow.h"
#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"
#include "widgets/elements/RenderInnerShadow.h"

#include <QPainter>
#include <QPainterPath>

DynamicConsistencyGraph::RingPainter& DynamicConsistencyGraph::ringPainter()
{
    static RingPainter painter;
    return painter;
}

DynamicConsistencyGraph::DynamicConsistencyGraph(SummaryDynamicConsistency record, QWidget* parent)
    : QWidget(parent), record(record), reveal(new Tween(revealMs, this))
{
    setObjectName(QStringLiteral("dynamicConsistencyRing"));
    setFixedSize(side, side);
    connect(reveal, &Tween::valueChanged, this, qOverload<>(&QWidget::update));
    Scheduler::shared().schedule(std::chrono::milliseconds(revealDelayMs), this, [this] { reveal->forward(); });
}

double DynamicConsistencyGraph::revealValue() const { return reveal->curved(Curves::easeOut()); }

void DynamicConsistencyGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal ratio = devicePixelRatioF();
    QImage dish(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    dish.setDevicePixelRatio(ratio);
    dish.fill(Qt::transparent);
    {
        QPainter circle(&dish);
        circle.setRenderHint(QPainter::Antialiasing);
        circle.setPen(Qt::NoPen);
        circle.setBrush(Qt::white);
        circle.drawEllipse(QRectF(rect()));
    }
    RenderInnerShadow pressed;
    pressed.blur = 15;
    pressed.color = QColor::fromRgba(0x20000000);
    pressed.dy = 3;
    QImage shaded = pressed.render(dish);
    shaded.setDevicePixelRatio(ratio);
    painter.drawImage(QPointF(0, 0), shaded);

    QPainterPath disc;
    disc.addEllipse(QRectF(rect()).adjusted(24, 24, -24, -24));
    BoxShadow { QColor(0, 0, 0, 16), QPointF(3, 3), 10 }.paint(painter, disc);
    painter.fillPath(disc, SummaryPanelStyle::cardColour);
    if (ringPainter())
        ringPainter()(painter, QSizeF(size()), record.hands, record.feet, revealValue());
}
