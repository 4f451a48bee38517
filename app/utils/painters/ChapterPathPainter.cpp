/*
 * Builds a bent line between two chapter heads and paints it as evenly spaced dots. paint takes
 * its dots from dots, which measures the line that path returns, so a change to the line moves the
 * dots with it.
 */
#include "ChapterPathPainter.h"

#include <cmath>

QPainterPath ChapterPathPainter::path(QSizeF size) const
{
    const qreal w = size.width();
    const qreal h = size.height();
    // Swapping the two ends mirrors the whole line for the other direction.
    const qreal near = leftToRight ? headCentre : w - headCentre;
    const qreal far = leftToRight ? w - headCentre : headCentre;
    // The corner radius of 8 points, on whichever side the path turns.
    const qreal toward = leftToRight ? 8 : -8;
    QPainterPath line;
    line.moveTo(near, 0);
    line.lineTo(near, 8);
    line.quadTo(near, 16, near + toward, 16);
    line.lineTo(far - toward, 16);
    line.quadTo(far, 16, far, 24);
    line.lineTo(far, h);
    return line;
}

std::vector<ChapterPathPainter::Dot> ChapterPathPainter::dots(QSizeF size) const
{
    const QPainterPath line = path(size);
    const qreal length = line.length();
    const int n = static_cast<int>(std::floor(length / dotSpacing));
    std::vector<Dot> list;
    list.reserve(n > 0 ? size_t(n) : 0);
    for (int k = 0; k < n; ++k)
    {
        // Dividing by the count stretches the spacing to fit: a length of 100 gives 14 dots about
        // 7.14 apart, the last one short of the end. At a progress of 0.5 the first 7 are reached;
        // at 0 none are.
        const qreal share = double(k) / n;
        list.push_back({ line.pointAtPercent(line.percentAtLength(length * share)), share < progress });
    }
    return list;
}

void ChapterPathPainter::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Dot& dot : dots(size))
    {
        painter.setBrush(dot.reached ? reachedColour : openColour);
        painter.drawEllipse(dot.centre, dotRadius, dotRadius);
    }
    painter.restore();
}
