/*
 * Draws the hardware pages' icons and passes them to the shared icon writer, which calls each
 * function once per scale. Every function derives its unit from the width alone, so a picture's
 * height must keep the proportion its coordinates expect. The pedal tiles come from one function,
 * driven by strength and selection.
 */
#include "HardwarePicturePainter.h"

#include <QPainterPath>

#include <cmath>

namespace {

const QColor ink(0xFF1D1D1F);
const QColor blue(0xFF007FD5);
const QColor grey(0xFF9A9AA0);

// An "i" in a ring.
void deviceInfo(QPainter& painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size.width() / 20.0;
    painter.setPen(QPen(ink, 1.6 * s));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(1.5 * s, 1.5 * s, 17 * s, 17 * s));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    painter.drawEllipse(QPointF(10 * s, 6.2 * s), 1.3 * s, 1.3 * s);
    painter.drawRoundedRect(QRectF(8.9 * s, 8.6 * s, 2.2 * s, 6.8 * s), 1.1 * s, 1.1 * s);
}

// A stick tip pressed twice: the stick and two arcs beside its tip.
void gestureControl(QPainter& painter, QSizeF size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size.width() / 20.0;
    painter.setPen(QPen(ink, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(5 * s, 17 * s), QPointF(12 * s, 8 * s));
    painter.setPen(QPen(ink, 1.4 * s, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (int arc = 0; arc < 2; ++arc)
    {
        const double r = (3.5 + arc * 3) * s;
        // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock. Each
        // arc runs from -60 to 90 degrees, around a centre just beyond the stick's tip, with radii
        // of 3.5 and 6.5 units.
        painter.drawArc(QRectF(13 * s - r, 7 * s - r, 2 * r, 2 * r), -60 * 16, 150 * 16);
    }
}

// A pedal board seen from the side, with one, two or three strokes of force above it.
void pedal(QPainter& painter, QSizeF size, int strength, bool selected)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const double s = size.width() / 48.0;
    const QColor colour = selected ? blue : grey;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    QPainterPath board;
    board.moveTo(6 * s, 30 * s);
    board.lineTo(40 * s, 22 * s);
    board.lineTo(41 * s, 25 * s);
    board.lineTo(7 * s, 33 * s);
    board.closeSubpath();
    painter.drawPath(board);
    painter.drawRoundedRect(QRectF(4 * s, 33 * s, 40 * s, 4 * s), 2 * s, 2 * s);
    painter.drawEllipse(QPointF(8 * s, 31 * s), 3 * s, 3 * s);
    painter.setPen(QPen(colour, 2 * s, Qt::SolidLine, Qt::RoundCap));
    for (int stroke = 0; stroke < strength; ++stroke)
    {
        const double x = (20 + stroke * 8) * s;
        // Each further stroke stands 8 units to the right and ends 2 units higher, following the
        // rising board. The third goes from (36, 4) to (34, 13).
        painter.drawLine(QPointF(x, (6 - stroke) * s), QPointF(x - 2 * s, (17 - stroke * 2) * s));
    }
}

} // namespace

void HardwarePicturePainter::writeAll() const
{
    const QString hardware = QStringLiteral("assets/images/hardware");
    icons.write(hardware, "device-info.png", QSizeF(20, 20), deviceInfo);
    icons.write(hardware, "gesture-control.png", QSizeF(20, 20), gestureControl);
    const char* names[] = { "soft", "medium", "hard" };
    // Strength is both the number of strokes and, less one, the index of the name: 3 gives "hard".
    // A new strength needs a name in the array too.
    for (int strength = 1; strength <= 3; ++strength)
        for (bool selected : { false, true })
        {
            const QString name = QStringLiteral("pedal-%1%2.png").arg(QLatin1String(names[strength - 1]), selected ? "-selected" : "");
            icons.write(hardware, name, QSizeF(48, 40), [strength, selected](QPainter& p, QSizeF size) { pedal(p, size, strength, selected); });
        }
}
