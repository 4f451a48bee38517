#pragma once

#include "models/enums/DrumKitItemType.h"
#include "models/enums/MidiVelocity.h"
#include "models/run/Note.h"
#include "utils/Scheduler.h"
#include "widgets/animation/Tween.h"

#include <QColor>
#include <QWidget>

#include <optional>

class NotesTarget;
class PlayAlongModel;
class PlaybackModel;

// A small bar meter for one drum that flashes on each hit of its lane: the bar's length shows the hit's
// velocity, its colour the hit's dynamic consistency (green above one half, red otherwise). After a flash the
// bar shrinks away from 20 ms and the meter fades out from 770 ms, each over 750 ms; a new hit in the lane
// starts over. It repaints only for hits in its own lane and for those two steps.
class DynamicConsistencyMeterWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr double trackLength = 20;
    static constexpr double trackThickness = 2;
    static constexpr int shrinkAfterMs = 20;
    static constexpr int fadeAfterMs = 770;
    static constexpr int stepMs = 750;
    static constexpr int freeNoteVelocity = 90;
    static inline const QColor trackColor { 0xFFEFEFEF };
    static inline const QColor consistentColor { 0xFF2F8400 };
    static inline const QColor inconsistentColor { 0xFFD50000 };

    struct Options
    {
        DrumKitItemType drumType = DrumKitItemType::snare; // its position is the lane served
        Qt::Orientation axis = Qt::Vertical;
        // On the hi-hat lane: true shows only the pedal (44), false everything but the pedal, none all.
        std::optional<bool> pedalHiHatOnly;
        bool ignoreFreeHits = false; // shows nothing while the run is not playing
    };
    struct Models
    {
        PlayAlongModel* run = nullptr;
        NotesTarget* notes = nullptr;
        PlaybackModel* playback = nullptr;
        Scheduler* scheduler = nullptr; // none: the process's
    };

    DynamicConsistencyMeterWidget(Options options, Models models, QWidget* parent = nullptr);
    ~DynamicConsistencyMeterWidget() override;

    // Whether a note of a lane goes to the meter of `meterLane` with the hi-hat filter.
    static bool inLane(int lane, int note, int meterLane, std::optional<bool> pedalHiHatOnly);

    // The one change handler of the notes and the run.
    void notesModelListener();
    void triggerAnimation(int velocity, double consistency);

    const Options& meterOptions() const { return options; }
    void setIgnoreFreeHits(bool ignore) { options.ignoreFreeHits = ignore; }

    double barLength() const { return bar.value(); }
    double opacity() const { return fade.value(); }
    double consistency() const { return shownConsistency; }
    QColor barColor() const { return shownConsistency > 0.5 ? consistentColor : inconsistentColor; }
    bool shrinkAnimated() const { return shrinking; }
    bool fadeAnimated() const { return fading; }
    // How many times the meter has rebuilt: each flash and each of its two timed steps.
    int rebuildCount() const { return rebuilds; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct HandledHit
    {
        size_t count = 0;
        double timestamp = 0;
        int note = 0;
        bool operator==(const HandledHit&) const = default;
    };

    int lane() const { return int(options.drumType); }
    std::optional<MidiVelocity> expectedClass() const;
    void cancelTimers();
    Scheduler& scheduler() const;

    Options options;
    Models models;
    Tween bar { stepMs };
    Tween fade { stepMs };
    bool shrinking = false;
    bool fading = false;
    double shownConsistency = 0;
    Scheduler::Id shrinkTimer = 0;
    Scheduler::Id fadeTimer = 0;
    std::optional<HandledHit> lastHit;
    std::optional<Note> lastNote;
    int rebuilds = 0;
};
