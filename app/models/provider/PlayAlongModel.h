#pragma once

#include "PlayAlongTarget.h"

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/database/Difficulty.h"
#include "models/enums/MidiVelocity.h"
#include "models/enums/PlayAlongMode.h"
#include "models/enums/TutorialBubbleType.h"
#include "models/run/Midi.h"
#include "models/run/Note.h"
#include "models/run/NoteHighwaySummary.h"
#include "models/run/NoteHit.h"
#include "models/run/PassHits.h"
#include "models/run/SheetMusicItem.h"
#include "models/run/SongNoteIndex.h"
#include "models/run/TempoMap.h"
#include "models/run/TimeSignature.h"
#include "services/EngineSender.h"

#include <QCoroTask>
#include <QDateTime>
#include <QImage>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class AudioTarget;
class GuidedPracticeModel;
class QWidget;
class TambrixInteropSender;

// The observable state of one play-along run: the song's notes, metre and tempo map as the engine sends
// them, the user tempo, the loop, the judged entries with their streak, the summary, guided practice and
// the tutorial bubbles. Created when a chapter level starts and dropped with the run screen; the run driver
// and the painters read it every frame.
class PlayAlongModel : public PlayAlongTarget
{
    Q_OBJECT

public:
    PlayAlongModel(bool perfectHits, AudioTarget* audioModel, Chapter chapter, Course course, Difficulty difficulty,
        bool jazzSectionNames, PlayAlongMode mode, QObject* parent = nullptr);
    ~PlayAlongModel() override;

    // The sender the run's engine calls go to; none is the process bridge's.
    void setEngineSender(TambrixInteropSender* sender) { engine = EngineSender(sender); }

    // --- Song intake (the engine's song messages, in their order) ---
    void startSendingMidi() override;
    void addMidiData(const Midi& note) override;
    void startSendingTimeSignatures() override;
    void addTimeSignature(double time, int numerator, int denominator) override;
    void startSendingTempos() override;
    void addTempo(double time, double bpm) override;
    void temposSent() override;
    void sentAllMidi() override;

    // --- Run state ---
    const std::vector<NoteHit>& noteHits() const { return allHits; }
    const std::vector<NoteHit>& passHits() const { return pass.entries(); }
    const std::vector<NoteHit>& loopPassHits() const { return loopPass; }
    // The pause dialog of a tutorial or guided run starts the pass over.
    void clearLoopPassHits() { loopPass.clear(); }
    std::vector<NoteHit> validNoteHits() const;
    PlayAlongMode mode() const { return runMode; }
    QDateTime createdAt() const { return created; }
    const Chapter& chapter() const { return runChapter; }
    const Course& course() const { return runCourse; }
    const Difficulty& difficulty() const { return runDifficulty; }
    AudioTarget* audioModel() const { return audio; }
    bool perfectHits() const { return autoPlay; }
    bool jazzSectionNames() const { return jazz; }
    bool loaded() const { return songLoaded; }

    const std::vector<Midi>& midiNotes() const { return notes; }
    const std::vector<TimeSignature>& timeSignatures() const { return signatures; }
    const std::vector<Tempo>& tempos() const { return tempoMap.tempos(); }
    const std::vector<double>& barTimestamps() const { return bars; }
    double bpm() const { return userBpm; }
    int bestStreak() const { return best; }
    double judgingStart() const { return judgingFrom; }
    const std::optional<Midi>& currentLoop() const { return loop; }
    const std::optional<NoteHighwaySummary>& summary() const { return runSummary; }
    std::optional<double> tempoChangeBpm() const { return shownTempoChange; }
    std::optional<double> lastSongBpm() const { return previousSongBpm; }
    bool prefixBuilt() const { return tempoMap.prefixBuilt(); }

    // Written by the run driver and the transport.
    int tutorialStops() const { return stops; }
    void setTutorialStops(int value) { stops = value; }
    int tutorialHitCount() const { return tutorialHits; }
    void setTutorialHitCount(int value) { tutorialHits = value; }
    bool pauseDialogDue() const { return pauseDue; }
    void setPauseDialogDue(bool value) { pauseDue = value; }
    bool resumeAfterDialog() const { return resumeAfter; }
    void setResumeAfterDialog(bool value) { resumeAfter = value; }
    // Empty, or [rewind point, pause point] of the last pause.
    const std::vector<double>& replayedStretch() const { return replayed; }
    void setReplayedStretch(std::vector<double> stretch) { replayed = std::move(stretch); }
    bool restarted() const { return wasRestarted; }
    void setRestarted(bool value) { wasRestarted = value; }
    int restartCount() const { return restarts; }

    // --- Images for the painters ---
    const std::vector<QImage>& highwayImages() const { return highway; }
    const std::vector<QImage>& countdownImages() const { return countdown; }
    const std::optional<QImage>& tempoChangeImage() const { return tempoChange; }
    // Loads each image only while missing; after the first, only while the context still exists. A failing
    // load ends it with that failure; the images loaded before stay.
    QCoro::Task<> setupImages(QWidget* context);

    // --- Tempo map and user tempo ---
    double getCurrentSongBpm(double seconds) const { return tempoMap.bpmAt(seconds); }
    // The tempo the learner plays at that point of the song.
    double getUserSelectedBpm(double seconds) const;
    double secondsToBeats(double seconds) { return tempoMap.secondsToBeats(seconds); }
    double beatsToSeconds(double beats) { return tempoMap.beatsToSeconds(beats); }
    // Sets the user tempo and has the engine play at it.
    void changeBpmTempo(double bpm);
    // Sets the user tempo without an engine call; guided practice then sets up its loop.
    void sendBpmTempo(double bpm);
    // Each frame, with the song's bpm at the position: a change of more than 0.5 bpm is shown for 3 s.
    void checkTempoChange(double songBpm);
    void createBarTimestamps(double songDuration);
    static double doublePrecision(double x);

    // --- Drum notation ---
    // Lays the song out as drum notation, replaces the items and notifies. Without a time signature before a
    // bar that has notes it keeps the previous items, does not notify and returns the error for the log.
    [[nodiscard]] std::optional<QString> calculateSheetMusic();
    // None until the first layout of the run.
    const std::optional<std::vector<SheetMusicItem>>& sheetMusicItems() const { return sheetMusic; }

    // --- Sections and loops ---
    std::vector<Midi> getMidiSections() const;
    std::vector<Midi> getTransitions() const;
    std::vector<Midi> sectionMidiNotes() const;
    std::optional<Midi> getMidiLoop(int note, int velocity) const;
    // Loops the marker's section, or ends the loop when it already runs at the marker's start.
    void changeMidiSection(const Midi& marker);
    QString getSectionLabel() const;
    double getTimestampForValue(double fraction) const;
    double getBigScrubberPosition(double seconds, double width) const;

    // --- Lifecycle ---
    // Starts over with the same song: no entries, no loop, no summary. The best streak and the loop pass stay.
    void reset();
    void restart();
    void resetScore();

    // --- Judging ---
    // Judges one hit; the matched expected note, or none.
    std::optional<Midi> checkIfNoteHit(const Note& note, std::shared_ptr<HitAnimation> animation, bool laneMatching,
        bool pausedAtNote, double songTime, bool countIn);
    // The expected notes now due and not hit, in song order.
    std::vector<Midi> checkIfNoteMissed(bool lateWindow, double songTime) const;
    void addMissedNote(const Midi& expected, std::shared_ptr<HitAnimation> animation, double songTime);
    std::vector<Midi> adminPlayPerfectNotes(double songTime) const;
    void addPerfectHit(const Midi& expected, std::shared_ptr<HitAnimation> animation);
    // A new pass begins at this position.
    void resetNotes(double position);
    int currentStreak() const;
    std::optional<double> getDynamicConsistency(std::optional<int> velocity, std::optional<MidiVelocity> expected) const;

    // --- Summary ---
    void calculateSummary();
    double getGrade() const;
    static double scoringGrade(double hitRatio, double dynamics);
    double getTutorialGrade() const;
    std::optional<double> getDynamicConsistencyTotal() const;
    std::optional<SummaryDynamicConsistency> getDynamicConsistencySummary() const;

    // --- Guided practice ---
    GuidedPracticeModel* guidedPractice() const { return guided.get(); }
    void setGuidedPractice(std::unique_ptr<GuidedPracticeModel> model);
    void setupLoop(bool first, bool second);
    // The engine jumped back to the loop start: the pass that ended adapts guided practice.
    void onLoopComplete();

    // --- Tutorial bubbles ---
    TutorialBubbleType bubbleType() const { return bubble; }
    bool bubbleVisible() const { return bubbleShown; }
    const std::vector<Midi>& bubbleNotes() const { return bubbleMidi; }
    void showTutorialBubble(double currentTime, TutorialBubbleType type);
    void hideTutorialBubble();
    void removeNoteFromBubble(const Midi& matched);
    QCoro::Task<> startBasicTutorial();
    QCoro::Task<> startModerateTutorial(int restartCountAtStart);
    QCoro::Task<> startChallengingTutorial(int restartCountAtStart);

    // The output latency that judging takes off the song clock, in seconds.
    double latencySeconds() const;

private:
    bool inReplayedStretch(double time) const;
    bool hasListeners() const;
    void notifyWhileWatched();
    const SongNoteIndex& noteIndex() const;
    void addEntry(NoteHit hit, bool nextPass, bool countsForStreak);
    QCoro::Task<> introduction(TutorialBubbleType first, TutorialBubbleType second, std::optional<int> restartCountAtStart);

    bool autoPlay;
    AudioTarget* audio;
    Chapter runChapter;
    Course runCourse;
    Difficulty runDifficulty;
    bool jazz;
    PlayAlongMode runMode;
    QDateTime created;
    EngineSender engine;

    std::vector<NoteHit> allHits;
    PassHits pass;
    std::vector<NoteHit> loopPass;
    std::uint64_t lastSerial = 0;
    int stops = 0;
    std::optional<NoteHighwaySummary> runSummary;

    std::vector<Midi> notes;
    std::vector<TimeSignature> signatures;
    TempoMap tempoMap;
    std::vector<double> bars;
    std::optional<std::vector<SheetMusicItem>> sheetMusic;
    double userBpm = TempoMap::defaultBpm;
    int best = 0;
    int streak = 0; // perfect valid entries in a row, newest last
    double judgingFrom = 0;
    std::optional<Midi> loop;
    bool songLoaded = false;

    TutorialBubbleType bubble = TutorialBubbleType::perfect;
    bool bubbleShown = false;
    std::vector<Midi> bubbleMidi;
    int tutorialHits = 0;
    bool pauseDue = false;
    bool resumeAfter = false;
    std::vector<double> replayed;
    std::unique_ptr<GuidedPracticeModel> guided;
    std::optional<double> shownTempoChange;
    std::optional<double> previousSongBpm;
    quint64 tempoChangeTimer = 0;
    bool wasRestarted = false;
    int restarts = 0;

    std::vector<QImage> highway;
    std::vector<QImage> countdown;
    std::optional<QImage> tempoChange;

    mutable SongNoteIndex index;
    mutable bool indexStale = true;
};
