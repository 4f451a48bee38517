/*
 * Computes the layout of an activity chart and paints its axis, tracks and period labels. The
 * constructor measures the axis labels once; the widest one and the line height then fix the
 * slots, tracks and grid lines, so painting and geometry queries agree. Value fills are only
 * computed here: a height on the track's scale, and a path for such a height within a column.
 */
#include "ActivityChartFrame.h"

#include "SummaryGraphLabels.h"

#include "utils/LocaleFormats.h"
#include "utils/styles/Theme.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

ActivityChartFrame::ActivityChartFrame(ActivityType type, std::vector<QString> axisLabels, qreal chartWidth, int intervals)
    : period(type), labels(std::move(axisLabels)), width(chartWidth), count(intervals)
{
    // Measured in the font paintAxis draws with, or the labels could run into the first slot. The
    // loop reads the member because the parameter has been moved from.
    const QFontMetricsF metrics(labelFont());
    lineHeight = SummaryGraphLabels::height();
    for (const QString& label : labels)
        widest = std::max(widest, metrics.horizontalAdvance(label));
}

int ActivityChartFrame::playtimeAxisTopMinutes(qint64 longestSeconds)
{
    // Negative durations count as 0 and part minutes are dropped. An exact multiple still moves up
    // a step: 0 gives 10, 50 gives 60 and 60 gives 120, so the longest interval stays below the
    // top.
    const qint64 minutes = std::max<qint64>(0, longestSeconds) / 60;
    if (minutes < 60)
        return int(minutes + 10 - minutes % 10);
    return int(minutes + 60 - minutes % 60);
}

QString ActivityChartFrame::hoursMinutesLabel(int minutes)
{
    QString text = QString::number(minutes / 60) + QStringLiteral("h ");
    if (minutes % 60 != 0)
        text += QString::number(minutes % 60) + QStringLiteral("m");
    return text;
}

std::vector<QString> ActivityChartFrame::playtimeAxisLabels(int topMinutes)
{
    std::vector<QString> texts;
    // A top of 60 gives 60, 30 and 0 minutes: "1h ", "0h 30m" and "0h ", trailing spaces included.
    for (int i = 0; i < 3; ++i)
        texts.push_back(hoursMinutesLabel(int(std::trunc(topMinutes * (1 - i / 2.0)))));
    return texts;
}

std::vector<QString> ActivityChartFrame::percentAxisLabels(const QLocale& locale)
{
    std::vector<QString> texts;
    // The fractions are 1, 0.5 and 0, top first like the playtime labels.
    for (int i = 0; i < 3; ++i)
        texts.push_back(LocaleFormats::percent(std::trunc((1 - i / 2.0) * 100) / 100, locale));
    return texts;
}

QFont ActivityChartFrame::labelFont()
{
    return SummaryGraphLabels::style().font();
}

QFont ActivityChartFrame::periodFont()
{
    return Theme::text(Theme::TextRole::bodyMedium).heavier().font();
}

qreal ActivityChartFrame::slotWidth() const
{
    // With a width of 400, a widest label of 34 and 7 intervals, each slot is (400 - 16 - 34) / 7
    // = 50. No intervals give 0 instead of a division by zero.
    return count > 0 ? (width - labelGap - widest) / count : 0;
}

QRectF ActivityChartFrame::track(int index) const
{
    const qreal slot = slotWidth();
    // The gap is taken from the slot's right side: a week slot of 50 holds a track of 42. A slot
    // narrower than the gap gives width 0, not a negative one.
    return QRectF(widest + labelGap + index * slot, trackTop(), std::max<qreal>(0, slot - barGap()), trackHeight());
}

QColor ActivityChartFrame::trackColourOf(const QDateTime& date) const
{
    return period == ActivityType::month && date.date().dayOfWeek() == Qt::Sunday ? sundayTrackColour : trackColour;
}

std::optional<QString> ActivityChartFrame::periodLabel(int, const QDateTime& date, const QLocale& locale, const QTimeZone& zone) const
{
    switch (period)
    {
    case ActivityType::week:
        return LocaleFormats::dateWithSkeleton(date, QStringLiteral("E"), locale, zone);
    case ActivityType::month:
    {
        // The day is taken in the zone the label is formatted in, so test and text agree. Days 1,
        // 7, 14, 21 and 28 get a label.
        const int day = date.toTimeZone(zone).date().day();
        if (day == 1 || day % 7 == 0)
            return LocaleFormats::dateWithSkeleton(date, QStringLiteral("d"), locale, zone);
        return std::nullopt;
    }
    case ActivityType::year:
        return LocaleFormats::dateWithSkeleton(date, QStringLiteral("MMM"), locale, zone);
    case ActivityType::day:
        return std::nullopt;
    }
    return std::nullopt;
}

QPainterPath ActivityChartFrame::fillShape(const QRectF& column, qreal radius, qreal height)
{
    // Written as a negation so that NaN also ends here.
    if (!(height > 0) || column.isEmpty())
        return {};
    const QRectF fill(column.left(), column.bottom() - height, column.width(), height);
    QPainterPath fillRounded;
    fillRounded.addRoundedRect(fill, radius, radius);
    // A fill within its column that is tall enough for whole corners shares the column's bottom corners (both
    // clamp their corners to the same width) and lies inside it: the intersection is the rounded fill itself.
    // Intersecting paths is by far the dearest step of a chart's frame, so only the other fills pay for it.
    if (height >= 2 * radius && height <= column.height())
        return fillRounded;
    QPainterPath columnShape;
    columnShape.addRoundedRect(column, radius, radius);
    QPainterPath fillRect;
    fillRect.addRect(fill);
    // A fill shorter than two radii has flattened corners that could stick out of the column's,
    // and one taller than the column rises above it; the intersections trim both.
    return columnShape.intersected(fillRect).intersected(fillRounded);
}

qreal ActivityChartFrame::fillHeight(double value, double scale, double progress) const
{
    // The negated tests reject NaN as well as 0 and below. With a line height of 20 the track is
    // 140 high, so 30 of 60 at progress 0.5 gives 35. Values above the scale are not capped here.
    if (!(value > 0) || !(scale > 0) || !std::isfinite(progress))
        return 0;
    return value / scale * trackHeight() * progress;
}

void ActivityChartFrame::paintAxis(QPainter& painter) const
{
    const QFont font = labelFont();
    const QFontMetricsF metrics(font);
    const TextStyle style = SummaryGraphLabels::style();
    painter.setFont(font);
    for (int i = 0; i < int(labels.size()); ++i)
    {
        const qreal labelWidth = metrics.horizontalAdvance(labels[size_t(i)]);
        painter.setPen(style.color);
        painter.drawText(QRectF(0, labelY(i), labelWidth, lineHeight), Qt::AlignCenter, labels[size_t(i)]);
        // Dashes start after this row's own label, not the widest one. For a width of 400 and a
        // label of 32, 36 dashes fit, the last from 390 to 395. A negative count draws none.
        const int dashes = int(std::floor((width - labelWidth - dashStart) / dashStep));
        painter.setPen(QPen(dashColour, 1));
        const qreal y = gridY(i);
        for (int k = 0; k < dashes; ++k)
        {
            const qreal x = labelWidth + dashStart + k * dashStep;
            painter.drawLine(QPointF(x, y), QPointF(x + dashLength, y));
        }
    }
}

void ActivityChartFrame::paintSlots(QPainter& painter, const std::vector<QDateTime>& dates, const QLocale& locale, const QTimeZone& zone) const
{
    const QFont font = periodFont();
    const QFontMetricsF metrics(font);
    const TextStyle style = Theme::text(Theme::TextRole::bodyMedium);
    for (int i = 0; i < int(dates.size()); ++i)
    {
        const QRectF bar = track(i);
        // Reset for each slot, since drawing a label leaves a text pen that would outline the next
        // track.
        painter.setPen(Qt::NoPen);
        painter.setBrush(trackColourOf(dates[size_t(i)]));
        painter.drawRoundedRect(bar, trackRadius(), trackRadius());
        if (const auto text = periodLabel(i, dates[size_t(i)], locale, zone))
        {
            painter.setFont(font);
            painter.setPen(style.color);
            const qreal textWidth = metrics.horizontalAdvance(*text);
            // Drawing at a point places the baseline there, so the ascent is added to the label's
            // top.
            painter.drawText(QPointF(bar.left() + bar.width() / 2 - textWidth / 2, periodLabelY(i) + metrics.ascent()), *text);
        }
    }
}
