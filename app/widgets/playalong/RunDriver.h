#pragma once

#include "FrameHitAnimation.h"
#include "PlayAlongFrame.h"
#include "SongClock.h"
#include "models/classes/ConnectedSensors.h"
#include "models/run/NoteHit.h"
#include "services/EngineSender.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActivityTrackingHandler;
class Clock;
class DurationModel;
class NotesTarget;
class PlayAlongModel;
class PlaybackModel;
class Scheduler;
class SettingsStore;
class TambrixInteropSender;
class VolumeModel;

// Keeps a run going, frame by frame: owns the song clock that the views follow and re-anchors it on every
// position the engine reports, plays the count-in, checks for tempo changes and missed notes (and stops at a
// note where the mode asks for it), hands every drum hit to the judging, rewinds to the bar start on a
// pause, and ends guided practice, tutorial and performance runs. Headless: the playing area feeds it frames
// and shows what it computes.
class RunDriver : public QObject
{
    Q_OBJECT

public:
    static inline const QString practiceTutorialDueKey = QStringLiteral("show_practice_tutorial");
    static constexpr int rewindMs = 4000;
    static constexpr int congratsShownMs = 8000;
    static constexpr int hitNowBubbleDelayMs = 500;
    static constexpr double tutorialEndGrade = 1.25;
    static constexpr int firstClickNote = 76;
    static constexpr int otherClickNote = 75;

    struct Models
    {
        PlayAlongModel& run;
        DurationModel& duration;
        PlaybackModel& playback;
    };

    struct Dependencies
    {
        NotesTarget* notes = nullptr;
        VolumeModel* mixer = nullptr;
        ActivityTrackingHandler* tracking = nullptr;
        SettingsStore* settings = nullptr;      // none: the process's store
        TambrixInteropSender* sender = nullptr; // none: the process bridge's
        Scheduler* scheduler = nullptr;         // none: the process's
        const Clock* clock = nullptr;           // none: the system clock
    };

    // What the run reaches of the rest of the application; each missing hook is skipped.
    struct Hooks
    {
        // Whether the playing area is still shown; none: always.
        std::function<bool()> isShown;
        std::function<bool()> sheetMusicEnabled;
        std::function<ConnectedSensors()> sensors;
        std::function<bool()> verifiedUser;
        // Builds the sheet-music items once the run starts with sheet music.
        std::function<void()> calculateSheetMusic;
        // The tempo, volume and loop bubbles of the practice tutorial, one after the other.
        std::function<QCoro::Task<>()> showPracticeTutorial;
        std::function<QCoro::Task<>()> offerAccount;
        std::function<QCoro::Task<>(std::vector<NoteHit> validHits)> calculateAchievements;
        std::function<void()> courseSongEnded;
        std::function<void()> closePage;
        std::function<void()> showCongrats;
        std::function<void()> hideCongrats;
        // A performance run reached its end and has its summary.
        std::function<void()> summaryReady;
    };

    RunDriver(Models models, bool sheetMusic, Dependencies dependencies, Hooks hooks, QObject* parent = nullptr);
    ~RunDriver() override;

    // Reads the models, builds the clock and the bar grid and starts listening.
    void start();
    // The first frame is shown: the count-in starts unless the practice tutorial is due.
    QCoro::Task<> firstFrameShown();
    // One display frame.
    void frame(double elapsedMs);

    const PlayAlongFrame& currentFrame() const { return shown; }
    // The song clock's time now: a position report between two frames has set it already, the frame shows it
    // next.
    double songTime() const { return computeSongTime(); }
    // The song time a hit made now is judged at: the song clock carried on to this moment, less the output
    // latency.
    double judgingTime() const;
    bool leadInOffset() const { return leadIn; }
    bool countdownRunning() const { return tickerRunning; }
    int clickIntervalMs() const { return clickInterval; }
    const SongClock& clock() const { return songClock; }

signals:
    // The frame's state changed: the views redraw.
    void frameReady();

private:
    struct CountIn
    {
        int clicks = 0;
        int denominator = 4;
    };

    void animationListener();
    void notesModelListener();
    void durationModelListener();
    void playbackModelListener();
    void playAlongModelListener();

    void startCountdown();
    void countdownTick();
    void stopCountdown();
    void perFrameStep();
    void missedNotes(bool guidedStop, bool tutorial, bool challenging);
    void resumeFromStop();
    void rebuild();
    double computeSongTime() const;
    // The song time at a moment near the clock's last change: the clock runs at the song's pace between
    // frames, so a hit is judged when it was made, however late its event came or however seldom the frames.
    double songTimeAt(std::chrono::steady_clock::time_point moment) const;
    std::shared_ptr<FrameHitAnimation> createAnimation();
    QCoro::Task<> tutorialSongEnded();
    QCoro::Task<> runPracticeTutorial();
    void closeGuidedRun();
    void later(std::function<void()> task);
    bool isShown() const;
    bool guidedStopAtNotes() const;
    double userBpm(double seconds) const;
    double songBpm(double seconds) const;
    double timeFraction(double seconds) const;
    qint64 nowMs() const;

    Models models;
    bool sheetMusic;
    Dependencies deps;
    Hooks hooks;
    SettingsStore& settings;
    EngineSender sender;
    Scheduler& scheduler;
    const Clock& wallClock;

    SongClock songClock;
    // When the song clock last changed: its value holds for that moment.
    std::optional<std::chrono::steady_clock::time_point> clockChangedAt;
    // When a position report set the running clock between two frames (wall clock, ms): the next frame
    // steps it from that moment, not from the frame before.
    std::optional<qint64> correctedAtMs;
    PlayAlongFrame shown;
    bool leadIn = false;
    double belowClockStart = 0; // seconds before the clock's start the place lies, see durationModelListener

    bool tickerRunning = false;
    std::optional<CountIn> clickList;
    int clickIndex = -1;
    int clickInterval = 0;
    std::optional<qint64> lastClickMs;
    bool metronomeWasMuted = false;

    bool tutorialNoteHit = false;
    bool tutorialEnded = false;
    bool congratsShown = false;
    quint64 congratsTimer = 0;
    std::vector<std::shared_ptr<FrameHitAnimation>> animations;
    std::vector<QMetaObject::Connection> connections;
};
