/*
 * Declares a chart card whose data is set once by the constructor, while its filter lives in an
 * optional selection that the legend's taps change.
 */
#pragma once

#include "models/classes/DynamicConsistencyDay.h"
#include "models/enums/ActivityType.h"
#include "widgets/summary/SummaryPanel.h"

#include <QTimeZone>
#include <QWidget>

#include <optional>
#include <vector>

class ActivityChartGrowth;
class ActivityLegendEntry;
class PaintedView;
class QHBoxLayout;
class QLabel;

// The dynamic-consistency card of a week, month or year: the mean in the header, hands and feet halves
// per interval and a legend that filters them.
class ActivityDynamicConsistencyWidget : public QWidget
{
    Q_OBJECT
public:
    ActivityDynamicConsistencyWidget(ActivityType period, std::vector<DynamicConsistencyDay> intervals, QTimeZone zone,
        SummaryPanel::InfoCallback openTooltip, QWidget* parent = nullptr);

    QString percentText() const;
    QColor percentColour() const;
    std::optional<DynamicConsistencyType> selected() const { return selection; }
    // The vector is a copy, but its pointers belong to the current legend: the next toggle
    // replaces those entries and deletes them.
    std::vector<ActivityLegendEntry*> legend() const { return entries; }
    SummaryPanel* panel() const { return card; }
    ActivityChartGrowth* growth() const { return grow; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshHeadline();
    void buildLegend();
    void toggle(DynamicConsistencyType type);

    ActivityType period;
    std::vector<DynamicConsistencyDay> intervals;
    QTimeZone zone;
    // Empty means no filter, so both types are drawn in their own colours.
    std::optional<DynamicConsistencyType> selection;
    // Created as a child of this widget, which therefore deletes it.
    ActivityChartGrowth* grow;
    SummaryPanel* card;
    QLabel* percent;
    PaintedView* chartView;
    QHBoxLayout* legendRow;
    // Holds the entries now in legendRow, in the order hands, feet; buildLegend() needs it to find
    // the ones to remove.
    std::vector<ActivityLegendEntry*> entries;
};
