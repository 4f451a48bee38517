/*
 * Draws attempts as two lines that grow from the left, with grid, drop lines, dots and a date,
 * plus the percent labels beside them. Positions come from shared helpers: attemptX() gives the x
 * and yOf() the y, for both lines() and paint(). Both also compute the same reveal edge from t, so
 * dots, drop lines and lines appear in step. The leader painter repeats the grid's vertical
 * arithmetic and lines up with the graph only when both are given the same height.
 */
#include "SummaryProgressGraphPainter.h"

#include "SummaryGraphLabels.h"

#include "utils/LocaleFormats.h"

#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

const QColor highlightedDrop(0xFF696969);

// Here h is the canvas height less two label heights. A value of 1 lies at th / 2 and 0 at h + th
// / 2, which leaves a row at the bottom for the date.
qreal yOf(double value, qreal h, qreal th) { return (1 - value) * h + th / 2; }

// Horizontal dashes of `length` every `step`, from x = 10.
void dashedRow(QPainter& painter, qreal y, qreal width)
{
    const int dashes = int(std::floor(width / 10));
    for (int k = 0; k < dashes; ++k)
        painter.drawLine(QPointF(10 + 10.0 * k, y), QPointF(15 + 10.0 * k, y));
}

} // namespace

TextStyle SummaryProgressGraphPainter::labelStyle() { return SummaryGraphLabels::style(); }

qreal SummaryProgressGraphPainter::labelHeight() { return SummaryGraphLabels::height(); }

qreal SummaryProgressGraphPainter::attemptX(int index, int count, qreal width)
{
    // A lone attempt stays at the first position; this also keeps count - 1 from being 0 below.
    if (count <= 1)
        return firstX;
    // The last attempt ends 3 short of the right edge, room for its dot's radius. A width of 333
    // with 4 attempts gives 30, 130, 230 and 330.
    return firstX + index * (width - 33) / (count - 1);
}

std::optional<int> SummaryProgressGraphPainter::highlighted(const std::vector<ChapterProgressResponse>& progress,
    std::optional<bool> best)
{
    if (!best || progress.empty())
        return std::nullopt;
    if (!*best)
        return int(progress.size()) - 1;
    int found = 0;
    // The >= lets a later attempt win a tie: scores 80, 95, 95 mark index 2.
    for (int i = 0; i < int(progress.size()); ++i)
        if (progress[size_t(i)].score >= progress[size_t(found)].score)
            found = i;
    return found;
}

double SummaryProgressGraphPainter::dropValue(const ChapterProgressResponse& attempt, std::optional<SummaryProgressType> selected)
{
    const double timing = attempt.timingAccuracy.value_or(0);
    const double dynamics = attempt.dynamicConsistency.value_or(0);
    if (!selected)
        return std::max(timing, dynamics);
    return *selected == SummaryProgressType::timingAccuracy ? timing : dynamics;
}

qreal SummaryProgressGraphPainter::graphWidth(qreal available, int count)
{
    // Up to 15 attempts share the available width; beyond that the graph grows. 20 attempts in 300
    // make it 300 / 15 * 20 + 3 = 403 wide.
    return count > 15 ? available / 15 * count + 3 : available;
}

SummaryProgressGraphPainter::Lines SummaryProgressGraphPainter::lines(QSizeF size) const
{
    Lines result;
    const qreal w = size.width();
    const qreal th = labelHeight();
    const qreal h = size.height() - 2 * th;
    const int n = int(in.progress.size());
    // The distance between neighbouring attempts, matching attemptX(); it is 0 for a single
    // attempt.
    const qreal s = n > 1 ? (w - 33) / (n - 1) : 0;
    // The edge runs from 30 at t = 0 to w + 20 at t = 1. The tests against it are strict, so
    // nothing shows at 0, and at 1 it has passed the last attempt at w - 3.
    const qreal reveal = in.t * (w - 10) + firstX;
    struct Series
    {
        SummaryProgressType type;
        std::vector<QPointF>* points;
        std::optional<QPointF> previous;
    };
    Series series[] = { { SummaryProgressType::dynamicConsistency, &result.dynamicConsistency, std::nullopt },
        { SummaryProgressType::timingAccuracy, &result.timingAccuracy, std::nullopt } };
    for (int i = 0; i < n; ++i)
    {
        const ChapterProgressResponse& attempt = in.progress[size_t(i)];
        const qreal x = attemptX(i, n, w);
        for (Series& line : series)
        {
            if (in.selected && *in.selected != line.type)
                continue;
            const std::optional<double> value =
                line.type == SummaryProgressType::timingAccuracy ? attempt.timingAccuracy : attempt.dynamicConsistency;
            // A missing value leaves previous alone, so the line later joins the values on both
            // sides of the gap directly.
            if (!value)
                continue;
            const QPointF p(x, yOf(*value, h, th));
            if (!line.previous)
            {
                // The first value brings two points at once, so even a series with one value has a
                // line to stroke.
                if (x < reveal)
                {
                    line.points->push_back(QPointF(leftEdge, p.y())); // a flat lead-in from the left
                    line.points->push_back(p);
                }
            }
            else if (reveal > x - s)
            {
                // The segment towards x starts once the edge passes the attempt before it. From
                // 130 to 230 with the edge at 180, f is 0.5 and the line stops halfway along the
                // rise. The fraction is measured from the previous value's own x, since that may
                // lie several attempts back.
                const QPointF from = *line.previous;
                const qreal endX = std::min(x, reveal);
                // Equal x values, as when the spacing shrinks to 0, would divide by 0, so the
                // segment then counts as complete.
                const qreal f = x != from.x() ? (endX - from.x()) / (x - from.x()) : 1;
                const QPointF end(endX, from.y() + (p.y() - from.y()) * f);
                if (line.points->empty())
                    line.points->push_back(from);
                line.points->push_back(end);
            }
            // Keeps the full point, not the cut end, so that the next segment starts from the
            // attempt itself.
            line.previous = p;
        }
    }
    return result;
}

void SummaryProgressGraphPainter::paint(QPainter& painter, QSizeF size) const
{
    const qreal w = size.width();
    const qreal hc = size.height();
    const qreal th = labelHeight();
    const qreal h = hc - 2 * th;
    const int n = int(in.progress.size());
    const qreal reveal = in.t * (w - 10) + firstX;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setPen(QPen(SummaryGraphLabels::gridColour, 1));
    // The rows fall at th / 2, (hc - th) / 2 and hc - 1.5 * th, which are yOf() for 1, 0.5 and 0.
    for (int k = 0; k < 3; ++k)
        dashedRow(painter, k * (hc - th) / 2 - (th / 2) * (k - 1), w);

    const std::optional<int> marked = highlighted(in.progress, in.highlightBest);
    const QFont labelFont = labelStyle().font();
    for (int i = 0; i < n; ++i)
    {
        const ChapterProgressResponse& attempt = in.progress[size_t(i)];
        const qreal x = attemptX(i, n, w);
        if (x < reveal)
        {
            const bool isMarked = marked && *marked == i;
            painter.setPen(QPen(isMarked ? highlightedDrop : SummaryGraphLabels::gridColour, isMarked ? 1 : 0.5, Qt::SolidLine, Qt::RoundCap));
            const qreal bottom = yOf(0, h, th);
            // Dashes of 3.5 with gaps of 2.5 run down from the value; the last is cut at the 0 %
            // line. A value of 0 draws none.
            for (qreal y = yOf(dropValue(attempt, in.selected), h, th); y < bottom; y += 6)
                painter.drawLine(QPointF(x, y), QPointF(x, std::min(y + 3.5, bottom)));
            painter.setPen(Qt::NoPen);
            for (const SummaryProgressType type : { SummaryProgressType::dynamicConsistency, SummaryProgressType::timingAccuracy })
            {
                if (in.selected && *in.selected != type)
                    continue;
                const std::optional<double> value =
                    type == SummaryProgressType::timingAccuracy ? attempt.timingAccuracy : attempt.dynamicConsistency;
                if (!value)
                    continue;
                painter.setBrush(SummaryProgressContent::colour(type));
                painter.drawEllipse(QPointF(x, yOf(*value, h, th)), 3, 3);
            }
        }
        // Outside the reveal test, so the date is visible from the start of the animation.
        if (marked && *marked == i)
        {
            const QString date = LocaleFormats::yearMonthDay(QDateTime::fromSecsSinceEpoch(attempt.timestamp), in.locale);
            const QFontMetricsF metrics(labelFont);
            const qreal width = metrics.horizontalAdvance(date);
            // Centres the date on the attempt but keeps it on the canvas. At w = 300 a date 60
            // wide at x = 297 moves from 267 to 240. If it is too wide for both limits, the right
            // edge wins.
            const qreal left = std::min(std::max(x - width / 2, qreal(10)), w - width);
            painter.setFont(labelFont);
            painter.setPen(labelStyle().color);
            painter.drawText(QPointF(left, h + th + metrics.ascent()), date);
        }
    }

    const Lines drawn = lines(size);
    const auto stroke = [&](const std::vector<QPointF>& points, QColor colour) {
        if (points.size() < 2)
            return;
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(points.data(), int(points.size()));
    };
    stroke(drawn.dynamicConsistency, SummaryProgressContent::colour(SummaryProgressType::dynamicConsistency));
    stroke(drawn.timingAccuracy, SummaryProgressContent::colour(SummaryProgressType::timingAccuracy));
    painter.restore();
}

bool SummaryProgressGraphPainter::shouldRepaint(const SummaryProgressGraphPainter& previous) const
{
    return previous.in.t != in.t || previous.in.progress.size() != in.progress.size()
        || previous.in.selected != in.selected || previous.in.highlightBest != in.highlightBest;
}

void SummaryProgressLeaderPainter::paint(QPainter& painter, QSizeF size) const
{
    const TextStyle style = SummaryProgressGraphPainter::labelStyle();
    const QFontMetricsF metrics(style.font());
    const qreal th = metrics.height();
    const qreal hc = size.height();
    painter.save();
    painter.setFont(style.font());
    painter.setPen(style.color);
    for (int k = 0; k < 3; ++k)
    {
        const QString text = LocaleFormats::percent(1.0 - k / 2.0, locale);
        // Each label's top is half its height above the matching grid row; for k = 2 that is hc -
        // 2 * th.
        painter.drawText(QPointF(0, k * (hc - th) / 2 - k * th / 2 + metrics.ascent()), text);
    }
    painter.restore();
}
