#pragma once

#include "DynamicConsistencyGraph.h"
#include "DynamicConsistencySummaryGraph.h"
#include "SummaryPanel.h"
#include "SummarySeriesRow.h"

#include "models/enums/SummaryDynamicConsistencyType.h"
#include "models/run/Midi.h"
#include "models/run/NoteHit.h"
#include "models/run/SummaryDynamicConsistency.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QLabel;

// The dynamics panel. Given the run's hits and sections (the run summary) it is a closed card whose body is
// a chart of the run with a series selector; otherwise (the statistics pages) an always-open card with the
// ring chart and one row each for hands and feet. Without a dynamics record it is an empty box.
class SummaryDynamicConsistencyWidget : public QWidget
{
    Q_OBJECT
public:
    struct RunData
    {
        std::vector<NoteHit> hits;
        std::vector<Midi> sections;
        bool jazzSectionNames = false;
    };

    static constexpr int graphBodyHeight = 182;
    static constexpr int otherBodyHeight = 222;

    SummaryDynamicConsistencyWidget(std::optional<SummaryDynamicConsistency> record, std::function<void()> onExpand,
        std::optional<RunData> run = std::nullopt, SummaryPanel::InfoCallback onInfo = {}, QWidget* parent = nullptr);

    // The volume selector's dot: the drum colours from left to right.
    static QBrush volumeDot();

    SummaryPanel* panel() const { return card; }
    bool graphForm() const { return run.has_value(); }
    std::optional<SummaryDynamicConsistencyType> selectedSeries() const { return selected; }
    void selectSeries(SummaryDynamicConsistencyType tapped);
    QString totalText() const;
    QColor totalColour() const;
    DynamicConsistencySummaryGraph* chart() const { return graph; }
    DynamicConsistencyGraph* ring() const { return rings; }
    SummarySeriesRow* typeRow() const { return row; }

private:
    void buildBody();
    void dropBody();

    std::optional<SummaryDynamicConsistency> record;
    std::optional<RunData> run;
    std::optional<SummaryDynamicConsistencyType> selected;
    SummaryPanel* card = nullptr;
    QLabel* total = nullptr;
    QWidget* body = nullptr;
    QPointer<DynamicConsistencySummaryGraph> graph;
    QPointer<DynamicConsistencyGraph> rings;
    QPointer<SummarySeriesRow> row;
};
