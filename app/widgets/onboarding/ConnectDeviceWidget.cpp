/*
 * Paints a static badge whose geometry follows from three disc diameters and one scale. The
 * constructor loads the picture and fixes the widget to sizeHint(); painting then lays the discs
 * over each other and puts the picture on top.
 */
#include "ConnectDeviceWidget.h"

#include "utils/images/AssetPath.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {

// A raised disc: a light halo outside, a darker rim just inside the edge.
void paintDisc(QPainter& painter, QPointF centre, qreal diameter)
{
    const qreal radius = diameter / 2;
    QRadialGradient halo(centre, radius + 10);
    // The halo's gradient reaches 10 beyond the disc, and this stop places full strength at the
    // disc's edge. For a diameter of 126 that is 63 / 73, about 0.86; from there it fades to
    // nothing.
    halo.setColorAt(radius / (radius + 10), QColor(255, 255, 255, 200));
    halo.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(centre, radius + 10, radius + 10);

    QRadialGradient body(centre, radius);
    body.setColorAt(0.0, QColor(0xF4, 0xF4, 0xF4));
    body.setColorAt(0.92, QColor(0xEC, 0xEC, 0xEC));
    body.setColorAt(1.0, QColor(0xD6, 0xD6, 0xD6));
    // Painted after the halo and opaque, so only the ring outside the disc remains of it.
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
}

} // namespace

ConnectDeviceWidget::ConnectDeviceWidget(qreal drawScale, QWidget* parent)
    : QWidget(parent), scale(drawScale), picture(AssetPath::resource(QStringLiteral("assets/images/connection/connected-korvanta-big.png")))
{
    setObjectName("connectDeviceBadge");
    setFixedSize(sizeHint());
}

QSize ConnectDeviceWidget::sizeHint() const
{
    // At scale 1 this gives 264 + 20 = 284, which leaves 10 on each side for the halo.
    const int side = static_cast<int>(std::lround((outerDisc + 20) * scale));
    return QSize(side, side);
}

void ConnectDeviceWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    // Largest first, because each disc covers the middle of the one before.
    for (const int diameter : { outerDisc, middleDisc, innerDisc })
        paintDisc(painter, centre, diameter * scale);
    if (!picture.isNull())
    {
        // At scale 1 the box is 88.2 wide; its diagonal of about 124.7 is below 126, so even a
        // square picture stays inside the inner disc.
        const qreal side = innerDisc * scale * 0.7;
        QSizeF drawn = picture.deviceIndependentSize();
        drawn.scale(side, side, Qt::KeepAspectRatio);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QRectF(centre - QPointF(drawn.width(), drawn.height()) / 2, drawn).toRect(), picture);
    }
}
