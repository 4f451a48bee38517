#pragma once

#include "SummaryPanel.h"

#include "models/run/SummaryTimingAccuracy.h"

#include <QWidget>

#include <optional>

class PaintedView;
class QLabel;
class Tween;

// The timing panel: the share of perfectly timed notes in the header and one bar per timing figure, which
// bounce up to their counts. The run summary's card also names the song's number of drum notes.
class SummaryTimingWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int animationMs = 1000;
    static constexpr int startDelayMs = 600;

    // Without `accuracy` the panel shows nothing and takes no room.
    SummaryTimingWidget(std::optional<SummaryTimingAccuracy> accuracy, std::function<void()> onExpand,
        SummaryPanel::InfoCallback onInfo = {}, int sidePadding = 16, QWidget* parent = nullptr);

    // A rebuild with a new record: the bars grow again only when a count changed.
    void setAccuracy(std::optional<SummaryTimingAccuracy> accuracy);

    SummaryPanel* panel() const { return card; }
    QString percentText() const;
    QColor percentColour() const;
    QString totalNotesText() const;
    double barValue() const;
    bool barsRunning() const;
    PaintedView* graph() const { return graphView; }

private:
    void restart(int delayMs);
    void refresh();

    std::optional<SummaryTimingAccuracy> accuracy;
    int sidePadding;
    SummaryPanel* card;
    Tween* bars;
    QLabel* percent;
    QLabel* totalNotes = nullptr;
    PaintedView* graphView;
    QWidget* body = nullptr; // the panel opens to its whole height
    quint64 pendingStart = 0;
};
