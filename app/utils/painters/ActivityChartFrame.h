#pragma once

#include "models/enums/ActivityType.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

class QPainter;

// The frame the three activity charts share: three axis labels with dashed grid lines, one slot per
// interval with its grey track and its period label, and the fill shapes that grow inside a track. Pure
// geometry, so the charts' coordinates can be checked without painting.
class ActivityChartFrame
{
public:
    static constexpr qreal plotBottom = 160;   // the lowest grid line's label bottom
    static constexpr qreal rowStep = 80;       // label i sits at y = i·80 − i·L/2
    static constexpr qreal labelGap = 16;      // between the widest label and the first slot
    static constexpr qreal dashStart = 8;
    static constexpr qreal dashLength = 5;
    static constexpr qreal dashStep = 10;
    static inline const QColor trackColour { 0xFFE8E8E8 };
    static inline const QColor sundayTrackColour { 0xFFC9C9C9 };
    static inline const QColor dashColour { 0xFFC9C9C9 };

    // Laid out for the three labels, top first.
    ActivityChartFrame(ActivityType period, std::vector<QString> axisLabels, qreal width, int intervals);

    // Minutes at the top of the playtime axis for the longest interval: the next ten minutes above it
    // under an hour, the next whole hour above it from an hour on.
    static int playtimeAxisTopMinutes(qint64 longestSeconds);
    // "Xh " and, when the minutes are not 0, "Ym": the top, half of it and 0.
    static std::vector<QString> playtimeAxisLabels(int topMinutes);
    static QString hoursMinutesLabel(int minutes);
    static std::vector<QString> percentAxisLabels(const QLocale& locale);

    qreal labelHeight() const { return lineHeight; }
    qreal widestLabel() const { return widest; }
    qreal labelY(int index) const { return index * rowStep - index * lineHeight / 2; }
    // The vertical centre of label i, where its grid line runs.
    qreal gridY(int index) const { return labelY(index) + lineHeight / 2; }
    // The track's top and bottom: the first and last grid lines.
    qreal trackTop() const { return lineHeight / 2; }
    qreal trackBottom() const { return plotBottom - lineHeight / 2; }
    qreal trackHeight() const { return plotBottom - lineHeight; }
    qreal slotWidth() const;
    qreal barGap() const { return period == ActivityType::week ? 8 : 2; }
    qreal trackRadius() const { return period == ActivityType::week ? 5 : 2.5; }
    // The grey track of interval i.
    QRectF track(int index) const;
    QColor trackColourOf(const QDateTime& date) const;
    // The text under interval i, none where the period leaves it out.
    std::optional<QString> periodLabel(int index, const QDateTime& date, const QLocale& locale, const QTimeZone& zone) const;
    qreal periodLabelY(int index) const { return index % 2 == 1 ? plotBottom + lowerLabelsDrop(period) : plotBottom; }
    // A year's every other label stands this much lower, so its chart is this much higher.
    static int lowerLabelsDrop(ActivityType period) { return period == ActivityType::year ? 10 : 0; }

    // The part of a column filled to a height measured up from its bottom: the column's rounded shape, the
    // fill rectangle and that rectangle rounded alike, intersected, so it never leaves its column. Empty for
    // a height that is not above 0.
    static QPainterPath fillShape(const QRectF& column, qreal radius, qreal height);
    // The filled height of a value (0 to `scale`) at a progress of the grow animation.
    qreal fillHeight(double value, double scale, double progress) const;

    void paintAxis(QPainter& painter) const;
    // The tracks and period labels of every interval.
    void paintSlots(QPainter& painter, const std::vector<QDateTime>& dates, const QLocale& locale, const QTimeZone& zone) const;

    static QFont labelFont();
    static QFont periodFont();

private:
    ActivityType period;
    std::vector<QString> labels;
    qreal width;
    int count;
    qreal lineHeight = 0;
    qreal widest = 0;
};
