/*
 * Paints a grade bar in layers: the track, the filled length over it, then a circle with a tick
 * for each mark. The value and level first choose a look, whose fill gradient and mark colour
 * serve the whole pass. The level also decides which marks exist, and the appearance affects the
 * track's colours alone.
 */
#include "TopScrubberPainter.h"

#include "CornerPath.h"
#include "GradientStops.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

const QColor markGrey(0xFFC9C9C9);

const std::vector<QColor>& redFill()
{
    static const std::vector<QColor> colours { QColor(0xFFAD0021), QColor(0xFFB00022), QColor(0xFFB80024),
        QColor(0xFFBD0025), QColor(0xFFC50026) };
    return colours;
}

} // namespace

// The thresholds are tested from the top down, so the first match wins. A value of 0.8 is green at
// other levels but falls through to red at the challenging one. Below 0.25 the marks are grey
// while the fill stays red.
TopScrubberPainter::Look TopScrubberPainter::lookFor(double value, ChapterLevel level)
{
    if (value >= 1)
        return { QColor(0xFFDBB900),
            { QColor(0xFFAC9100), QColor(0xFFC1A300), QColor(0xFFCCAC00), QColor(0xFFCFAF00), QColor(0xFFC5A600) } };
    if (value >= 0.75 && level != ChapterLevel::challenging)
        return { QColor(0xFF00A21F),
            { QColor(0xFF287100), QColor(0xFF287100), QColor(0xFF2B7A00), QColor(0xFF2B7C00), QColor(0xFF2D8100) } };
    if (value >= 0.25)
        return { QColor(0xFFFF1744), redFill() };
    return { markGrey, redFill() };
}

std::vector<QColor> TopScrubberPainter::trackColours(AppearanceType appearance)
{
    if (appearance == AppearanceType::dark)
        return { QColor(0xFF464646), QColor(0xFF696969) };
    return { QColor(0xFFDADADA), QColor(0xFFD8D8D8), QColor(0xFFE9E9E9), QColor(0xFFEEEEEE), QColor(0xFFEAEAEA) };
}

std::vector<double> TopScrubberPainter::marks(ChapterLevel level)
{
    if (level == ChapterLevel::challenging)
        return { 1.0 };
    return { 0.25, 0.5, 0.75, 1.0 };
}

void TopScrubberPainter::paint(QPainter& painter, QSizeF size) const
{
    const qreal w = size.width();
    const qreal h = barHeight;
    const qreal r = h / 2;
    const QRectF canvas(0, 0, w, h);
    const Look look = lookFor(value, level);
    const QBrush fill(GradientStops::vertical(canvas, look.fill));
    const QBrush track(GradientStops::vertical(canvas, trackColours(appearance)));
    // A value above 1 must not push the bar past its end: 1.2 on a width of 200 gives 240, cut to
    // 200.
    const qreal filledTo = std::clamp(value * w, qreal(0), w);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QPainterPath trackPath;
    trackPath.addRoundedRect(QRectF(0, 5, w, 8), r, r);
    painter.fillPath(trackPath, track);
    if (filledTo > 0)
        painter.fillPath(CornerPath::rounded(QRectF(0, 5, filledTo, 8), CornerPath::left(r)), fill);

    for (const double c : marks(level))
    {
        const QPointF centre(c * w, r);
        QPainterPath circle;
        circle.addEllipse(centre, r, r);
        painter.fillPath(circle, track);
        // The fill runs into the mark: the part of the circle left of the fill's end.
        QPainterPath filledPart;
        // The unclamped value is used here because the last circle reaches 9 beyond the width. At
        // a width of 200 it spans 191 to 209, so a value of 1 fills its left half and a larger one
        // goes on into the right half.
        filledPart.addRect(QRectF(centre.x() - r, centre.y() - r, std::max(qreal(0), value * w - (centre.x() - r)), 2 * r));
        painter.fillPath(circle.intersected(filledPart), fill);
        painter.setBrush(c > value ? markGrey : look.level);
        painter.drawEllipse(centre, r - 2, r - 2);
        const qreal x = c * w - r;
        painter.setPen(QPen(Qt::white, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({ QPointF(x + 5.1, 8.9), QPointF(x + 7.9, 11.6), QPointF(x + 12.7, 6.8) }));
        // The tick's white pen must be cleared, or the next mark's disc would get a white outline.
        painter.setPen(Qt::NoPen);
    }
    painter.restore();
}
