#pragma once

#include "models/classes/PlaytimeDay.h"
#include "models/enums/ActivityType.h"

#include <QTimeZone>
#include <QWidget>

#include <optional>
#include <vector>

class ActivityChartGrowth;
class ActivityLegendEntry;
class ActivityModel;
class AppLocalizations;
class PaintedView;
class QHBoxLayout;
class QLabel;

// The playtime card: the period's total, one bar per interval and a legend of the two kinds that filters
// the bars (not for a single day).
class ActivityPlaytimeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ActivityPlaytimeWidget(const ActivityModel& model, QWidget* parent = nullptr);

    // The header's total: whole hours, or whole minutes under an hour.
    static QString periodTotal(qint64 seconds, const AppLocalizations& texts);
    // A legend total: "1h 30m", or whole hours when the minutes are 0.
    static QString legendTotal(qint64 seconds, const AppLocalizations& texts);

    std::optional<PlaytimeType> selected() const { return selection; }
    QString totalText() const;
    std::vector<ActivityLegendEntry*> legend() const { return entries; }
    ActivityChartGrowth* growth() const { return grow; }
    PaintedView* chart() const { return chartView; }

private:
    void toggle(PlaytimeType type);
    void buildLegend();

    std::vector<PlaytimeDay> intervals;
    ActivityType period;
    QTimeZone zone;
    std::optional<PlaytimeType> selection;
    ActivityChartGrowth* grow;
    QLabel* total;
    PaintedView* chartView;
    QHBoxLayout* legendRow;
    std::vector<ActivityLegendEntry*> entries;
};
