#pragma once

#include "models/enums/SummaryDynamicConsistencyType.h"
#include "models/run/Midi.h"
#include "models/run/NoteHit.h"

#include <QWidget>

#include <optional>
#include <vector>

class Tween;

// The run's dynamics chart on the full width, 100 high when compact and 160 otherwise; its hits appear
// from left to right over 400 ms, 600 ms after it is built.
class DynamicConsistencySummaryGraph : public QWidget
{
    Q_OBJECT
public:
    static constexpr int revealMs = 400;
    static constexpr int revealDelayMs = 600;
    static constexpr int letterRoom = 36;

    DynamicConsistencySummaryGraph(std::vector<NoteHit> hits, std::vector<Midi> sections, bool jazzSectionNames,
        bool compact, QWidget* parent = nullptr);

    void setSelected(std::optional<SummaryDynamicConsistencyType> selected);
    double revealValue() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<NoteHit> hits;
    std::vector<Midi> sections;
    bool jazz;
    int chartHeight = 100;
    std::optional<SummaryDynamicConsistencyType> selected;
    Tween* reveal;
};
