#pragma once

#include "models/classes/TimingAccuracyItem.h"
#include "models/enums/ActivityType.h"
#include "widgets/summary/SummaryPanel.h"

#include <QTimeZone>
#include <QWidget>

#include <vector>

class ActivityChartGrowth;
class PaintedView;
class QLabel;

// The timing-accuracy card of a week, month or year: the mean accuracy in the header, coloured by the pass
// mark, and one bar per interval.
class ActivityTimingWidget : public QWidget
{
    Q_OBJECT
public:
    ActivityTimingWidget(ActivityType period, std::vector<TimingAccuracyItem> intervals, QTimeZone zone,
        SummaryPanel::InfoCallback openTooltip, QWidget* parent = nullptr);

    QString percentText() const;
    QColor percentColour() const;
    SummaryPanel* panel() const { return card; }
    ActivityChartGrowth* growth() const { return grow; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshHeadline();

    ActivityType period;
    std::vector<TimingAccuracyItem> intervals;
    QTimeZone zone;
    ActivityChartGrowth* grow;
    SummaryPanel* card;
    QLabel* percent;
    PaintedView* chartView;
};
