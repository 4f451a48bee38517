#pragma once

#include "models/classes/ChapterLoop.h"
#include "models/run/GuidedPracticeOptions.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

// The state of a guided practice run: the loops still to practise (the first is the current one), the
// tempo the current loop runs at and whether the song stops at every note. Each completed pass of the loop
// adapts it: a weak pass makes the song stop at the notes, good passes raise the tempo until the loop is
// mastered. Lives in the run's model; delays die with it.
class GuidedPracticeModel : public QObject
{
    Q_OBJECT

public:
    static constexpr double weakPassBelow = 0.4;
    static constexpr double goodPassFrom = 0.75;
    static constexpr double adaptiveStartFactor = 0.7;

    static std::unique_ptr<GuidedPracticeModel> createModel(std::vector<ChapterLoop> loops, bool customSelection,
        const GuidedPracticeOptions& options, int loopCount, int loopIndex);

    const std::vector<ChapterLoop>& loops() const { return remaining; }
    bool customSelection() const { return chosenByLearner; }
    bool adaptiveTempo() const { return adaptive; }
    bool autoPause() const { return pauses; }
    double startFactor() const { return start; }
    int loopCount() const { return count; }
    int loopIndex() const { return index; }
    bool stopAtNotes() const { return stopping; }
    double tempoFactor() const { return factor; }
    bool loopMastered() const { return mastered; }
    bool switchingLoop() const { return switching; }
    int belowHalfCount() const { return weakPasses; }
    bool finished() const { return done; }
    std::optional<double> tempoRaised() const { return raised; }

    // Written by the transport while it moves on to the next loop, and by the run when the last one is done.
    void setLoopMastered(bool value) { mastered = value; }
    void setSwitchingLoop(bool value) { switching = value; }
    void setFinished(bool value) { done = value; }

    // One pass of the current loop ended with this share (0 to 1) of perfect entries.
    void onLoopComplete(double share);
    // Back to the start of a loop: playing at the start factor, stopping at notes when auto pause is on.
    void reset();
    // The current loop is done: the next one becomes current.
    void removeSection();

private:
    GuidedPracticeModel() = default;
    void raiseTempo();

    std::vector<ChapterLoop> remaining;
    bool chosenByLearner = false;
    bool adaptive = true;
    bool pauses = true;
    double start = adaptiveStartFactor;
    int count = 0;
    int index = 0;
    bool stopping = true;
    double factor = adaptiveStartFactor;
    bool mastered = false;
    bool switching = false;
    int weakPasses = 0;
    bool done = false;
    std::optional<double> raised;
    quint64 raisedTimer = 0;
};
