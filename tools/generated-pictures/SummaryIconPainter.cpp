#include "SummaryIconPainter.h"

#include "AnimatedFramePainter.h"
#include "IconPainter.h"

#include <QPainterPath>

namespace {

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// An arrow pointing up, drawn white so the panel tints it green or red.
void arrowUp(QPainter& p, QSizeF s)
{
    const qreal w = s.width();
    const qreal h = s.height();
    QPainterPath head;
    head.moveTo(w / 2, 0.5);
    head.lineTo(w - 0.5, h * 0.48);
    head.lineTo(0.5, h * 0.48);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(head);
    p.drawRoundedRect(QRectF(w * 0.32, h * 0.4, w * 0.36, h * 0.6 - 0.5), 1, 1);
}

// A white check in a white-rimmed circle, for a selected tile on its coloured ground.
void selectedSection(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 14.0;
    p.setPen(roundPen(Qt::white, 1.4 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(0.8 * u, 0.8 * u, 12.4 * u, 12.4 * u));
    p.setPen(roundPen(Qt::white, 1.7 * u));
    p.drawPolyline(QPolygonF({ QPointF(4 * u, 7.2 * u), QPointF(6.1 * u, 9.3 * u), QPointF(10.2 * u, 5 * u) }));
}

// A grey "i" in a circle.
void deviceInfo(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 20.0;
    const QColor grey(0xFF969696);
    p.setPen(roundPen(grey, 1.5 * u));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1 * u, 1 * u, 18 * u, 18 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawEllipse(QPointF(10 * u, 6 * u), 1.3 * u, 1.3 * u);
    p.drawRoundedRect(QRectF(8.9 * u, 8.6 * u, 2.2 * u, 7 * u), 1.1 * u, 1.1 * u);
}

} // namespace

SummaryIconPainter::SummaryIconPainter(QString outputRoot) : root(std::move(outputRoot)) {}

void SummaryIconPainter::writeAll() const
{
    const IconPainter icons(root);
    icons.write("assets/images/activity", "arrow-up.png", QSizeF(10, 11), arrowUp);
    icons.write("assets/images/activity", "selected-section.png", QSizeF(14, 14), selectedSection);
    icons.write("assets/images/hardware", "device-info.png", QSizeF(20, 20), deviceInfo);
    // The still rods are the rods' animations at rest, so the row does not jump when a rod starts playing.
    for (const AnimatedFramePainter::Sequence& sequence : AnimatedFramePainter::sequences())
    {
        if (!sequence.path.startsWith(QLatin1String("assets/images/highway/2.0x/tension-rod-")))
            continue;
        const QString number = sequence.path.section(QLatin1Char('-'), -1).section(QLatin1Char('.'), 0, 0);
        const int frames = sequence.frames;
        const auto paint = sequence.paint;
        const QSizeF logical = sequence.size;
        icons.write("assets/images/highway", QStringLiteral("tension-rod-static-%1.png").arg(number), logical,
            [paint, frames, logical](QPainter& p, QSizeF s) {
                p.scale(s.width() / logical.width(), s.height() / logical.height());
                paint(p, frames - 1, frames);
            });
    }
}
