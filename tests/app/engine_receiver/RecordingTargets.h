/*
 * Replaces the app's models with objects a test can steer and inspect through public fields.
 * Doubles given the same CallLog share one list, and each keeps it alive through the shared
 * pointer. Queries answer from fixed values or from fields the test may set, while calls leave a
 * log line, a kept value or both. Coroutine methods finish without waiting, except menu clicks and
 * device updates, which a test can hold at a Gate. The assignment, course and electronic drum kit
 * doubles take no log and only give neutral answers.
 */
#pragma once

// Recording doubles of every model the receiver reaches, registered under their interfaces in a test
// registry. Each writes one line per call to a shared log, so tests can check values and order.

#include "models/provider/AssignmentTarget.h"
#include "models/provider/AudioTarget.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/ElectronicDrumKitTarget.h"
#include "models/provider/FirmwareTarget.h"
#include "models/provider/HoverTarget.h"
#include "models/provider/MenuTarget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongTarget.h"
#include "models/provider/PlaybackTarget.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/SampleTarget.h"
#include "models/provider/SensorButtonTarget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SongLoadingTarget.h"
#include "models/provider/StitchingTarget.h"
#include "models/provider/UserModel.h"
#include "models/provider/VolumeTarget.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/Clock.h"

#include <QCoroSignal>
#include <QStringList>

#include <memory>
#include <ostream>

using CallLog = std::shared_ptr<QStringList>;

// Readable texts in the tests' failure messages.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// Gives the four times as one text separated by slashes, in the order position, total, section
// start, section duration.
QString describe(const SongTimes& times);
// Reads "model" or "none". The argument's type must be known to derive from QObject here; any
// other object pointer would convert to bool and pick the overload below.
QString describe(const QObject* model);
// Reads "true" or "false".
QString describe(bool value);

// A signal the tests fire to let a held asynchronous call finish.
class Gate : public QObject
{
    Q_OBJECT
public:
    // Wakes only the coroutines already waiting at the gate. A call that arrives later needs
    // another opening.
    void open() { emit opened(); }
signals:
    void opened();
};

// Keeps the latest note and the pressed keys as well as logging, so code that reads them back sees
// the effect of earlier calls.
class RecordingNotes : public NotesTarget
{
public:
    explicit RecordingNotes(CallLog log);
    void handleNoteOn(const Note& note) override;
    void playNoteManually(double time, int midiNote) override;
    // Empty until the first note, then the last one, whether it was received or played manually.
    std::optional<Note> latestNote() const override { return latest; }
    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString& key) override;
    // Writes no line, unlike adding a key, so tests check the set instead. Removing a key that is
    // not there does nothing.
    void removePressedKey(const QString& key) override { keys.remove(key); }
    // Refers to a member, so the reference is good only as long as this double lives.
    ActivityTrackingHandler& activityTrackingHandler() override { return tracking; }

    CallLog log;
    std::optional<Note> latest;
    QSet<QString> keys;
    // Must stay above `tracking`, which is built from it: members are built in the order they are
    // declared and destroyed in reverse.
    SystemClock clock;
    ActivityTrackingHandler tracking { clock, nullptr };
};

// Logs the transfer of notes, time signatures and tempos step by step, along with its own change
// notices, so a test can check that the start, data and end calls come in the right order.
class RecordingPlayAlong : public PlayAlongTarget
{
public:
    explicit RecordingPlayAlong(CallLog log);
    void startSendingMidi() override { log->append("playAlong.startSendingMidi"); }
    void addMidiData(const Midi& note) override;
    void sentAllMidi() override { log->append("playAlong.sentAllMidi"); }
    void startSendingTimeSignatures() override { log->append("playAlong.startSendingTimeSignatures"); }
    void addTimeSignature(double time, int numerator, int denominator) override;
    void startSendingTempos() override { log->append("playAlong.startSendingTempos"); }
    void addTempo(double time, double bpm) override;
    void temposSent() override { log->append("playAlong.temposSent"); }

    CallLog log;
};

class RecordingPlayback : public PlaybackTarget
{
public:
    // In the initialiser the inner `log` is the parameter, which hides the member of the same
    // name. The empty body never reads the moved-from parameter.
    explicit RecordingPlayback(CallLog log) : log(std::move(log)) {}
    void timeUpdated(const SongTimes& times) override { log->append("playback.timeUpdated " + describe(times)); }
    // The arguments are left out of the line, so the log shows that play was pressed but not from
    // which time.
    void playPressed(PlayAlongTarget&, double) override { log->append("playback.playPressed"); }
    void pausePressed() override { log->append("playback.pausePressed"); }
    void togglePressed(DurationTarget&, PlayAlongTarget&) override { log->append("playback.togglePressed"); }
    void toggleSidebar() override { log->append("playback.toggleSidebar"); }
    void reset() override { log->append("playback.reset"); }

    CallLog log;
};

class RecordingDuration : public DurationTarget
{
public:
    explicit RecordingDuration(CallLog log) : log(std::move(log)) {}
    void timeUpdated(const SongTimes& times, ActivityTrackingHandler* tracking, PlayAlongTarget* playAlong,
        PlaybackTarget* playback, SensorsTarget* sensors, CourseTarget* course) override;
    void pausePressed(PlayAlongTarget&) override { log->append("duration.pausePressed"); }
    void updateProgress(double) override { log->append("duration.updateProgress"); }
    void reset() override { log->append("duration.reset"); }
    // The times are fixed: position and length are 0 and there is no countdown, whatever
    // timeUpdated received.
    double currentTime() const override { return 0; }
    double duration() const override { return 0; }
    std::optional<int> countdownIndex() const override { return std::nullopt; }

    CallLog log;
    // Overwritten by each timeUpdated, also with null. The double does not own it.
    ActivityTrackingHandler* lastTracking = nullptr;
};

class RecordingSample : public SampleTarget
{
public:
    explicit RecordingSample(CallLog log) : log(std::move(log)) {}
    void timeUpdated(double position, double length) override
    {
        // Position 2 of length 8 reads "sample.timeUpdated 2/8".
        log->append(QStringLiteral("sample.timeUpdated %1/%2").arg(position).arg(length));
    }
    CallLog log;
};

class RecordingSongLoading : public SongLoadingTarget
{
public:
    explicit RecordingSongLoading(CallLog log) : log(std::move(log)) {}
    void updateDownloadProgress(double progress) override;
    CallLog log;
};

class RecordingVolume : public VolumeTarget
{
public:
    explicit RecordingVolume(CallLog log) : log(std::move(log)) {}
    bool metronomeMuted() const override { return muted; }
    // Muting writes no line; metronomeMuted() or the field shows the result.
    void muteMetronome(bool mute) override { muted = mute; }
    CallLog log;
    bool muted = false;
};

class RecordingAudio : public AudioTarget
{
public:
    explicit RecordingAudio(CallLog log) : log(std::move(log)) {}
    void updateAudioDevices(const QStringList& names) override;
    void updateBufferSizes(const QList<int>& sizes) override;
    // A fixed value, so results that depend on the delay can be foreseen in a test.
    int latencyDelay() const override { return 20; }
    // The line does not say whether a volume model was passed.
    void drumKitConnected(VolumeTarget*) override { log->append("audio.drumKitConnected"); }
    void drumKitDisconnected(VolumeTarget*) override { log->append("audio.drumKitDisconnected"); }
    CallLog log;
    // The last list received; each update replaces it whole.
    QStringList devices;
};

// Commands wait for the gate when `holdClicks` is set.
class RecordingMenu : public MenuTarget
{
public:
    explicit RecordingMenu(CallLog log) : log(std::move(log)) {}
    QCoro::Task<> handleClick(const QString& command, PlayAlongTarget* playAlong, PlaybackTarget* playback,
        VolumeTarget* volume, DurationTarget* duration) override;
    CallLog log;
    // Read once per click, after the click's line is logged. Clearing it does not release a click
    // that is already waiting; only the gate does.
    bool holdClicks = false;
    // Set after the wait, so it stays false while the first click is held.
    bool finished = false;
    // Belongs to the double, which must outlive a held click because the resumed coroutine still
    // writes `finished`.
    Gate gate;
};

// Logs loading progress and keyboard changes; the other methods only answer from fields or fixed
// values, or do nothing.
class RecordingDrumKit : public DrumKitTarget
{
public:
    explicit RecordingDrumKit(CallLog log) : log(std::move(log)) {}
    void drumKitLoaded(double progress) override;
    bool fingerDrummingEnabled() const override { return fingerDrumming; }
    QString keyboardKeys() const override { return keys; }
    void keyboardChanged(int layoutId) override;
    // Returns a copy of `pads` whichever kit is asked for.
    std::vector<std::optional<ColoredDrumKitItemType>> getFingerDrummingPads(std::optional<int>) const override
    {
        return pads;
    }
    int selectedDrumKitId() const override { return 1; }
    std::optional<int> selectedKitPosition() const override { return 0; }
    // Refers to the field itself, so changing `kitItems` changes what a holder of the reference
    // sees and may invalidate its iterators.
    const std::vector<DrumKitItem>& items() const override { return kitItems; }
    // The pad has the item's own id, so a test picks pad ids by filling in the items.
    int getPadId(const DrumKitItem& item) const override { return item.id; }
    // Completes without loading or logging, so callers that await it go straight on.
    QCoro::Task<> loadSelectedDrumKit(int, UserModel*, NotesTarget*, PositionTarget*, bool) override { co_return; }
    std::optional<PedalAssignmentItem> pedalAssignmentItem(PedalAssignmentDirection) const override { return {}; }
    void sendPedalAssignment(std::optional<PedalAssignmentItem>, PedalAssignmentDirection) override {}
    QCoro::Task<> initKorvantaPedalSettings() override { co_return; }
    QCoro::Task<> initKorvantaHapticsSettings() override { co_return; }

    CallLog log;
    bool fingerDrumming = true;
    // Sixteen characters in one string, in four groups of four: 5678, rtyu, fghj and cvbn. A test
    // may assign another layout.
    QString keys = QStringLiteral("5678rtyufghjcvbn");
    // Empty until a test fills it, so by default there are no pads.
    std::vector<std::optional<ColoredDrumKitItemType>> pads;
    std::vector<DrumKitItem> kitItems;
};

// Lets code that awaits an assignment carry on at once; it leaves no trace in the log.
class RecordingAssignment : public AssignmentTarget
{
public:
    QCoro::Task<> loadAssignment() override { co_return; }
};

// Answers with false, empty or default-built values and drops the updates it is given, so nothing
// can be read back from it.
class RecordingCourse : public CourseTarget
{
public:
    bool sheetMusicEnabled() const override { return false; }
    QCoro::Task<> calculateAchievements(ActivityTrackingHandler&, ActivityTrackingHandler::Hits, std::optional<Course>,
        std::optional<ChapterLevel>, std::optional<Chapter>, ConnectedSensors) override
    {
        co_return;
    }
    void songEnded() override {}
    bool showsPerfectHits() const override { return false; }
    void selectLevel(ChapterLevel) override {}
    void updateChapters(std::vector<Chapter>) override {}
    QCoro::Task<> reloadOpenCourse() override { co_return; }
    QCoro::Task<Course> loadMetalCourse() override { co_return Course {}; }
    QCoro::Task<std::vector<ChapterLoop>> getTagsForChapterPart(int, QString) override { co_return {}; }
    void updateCourses(std::vector<Course>) override {}
    void updateTooltips(std::vector<Tooltip>) override {}
    // Unlike its neighbours this has an effect: objects connected to `changed` are called.
    void notifyListeners() override { emit changed(); }
};

class RecordingFirmware : public FirmwareTarget
{
public:
    // Also connects the double to its own `changed` signal, so change notices appear in the log.
    explicit RecordingFirmware(CallLog log);
    QCoro::Task<> onDeviceInformation(const std::array<qint64, 10>& values) override;
    QCoro::Task<> onSessionValidation(const QByteArray& data) override;
    void fotaResult(int resultCode) override;
    CallLog log;
};

// Device lists wait for the gate when `holdUpdates` is set, so a test sees the queue while one runs.
class RecordingSensors : public SensorsTarget
{
public:
    explicit RecordingSensors(CallLog log) : log(std::move(log)) {}
    QCoro::Task<> deviceUpdated(const QString& deviceListJson, DrumKitTarget* drumKit, UserModel* user,
        AssignmentTarget* assignment, NotesTarget* notes, PositionTarget* position,
        ElectronicDrumKitTarget* electronicDrumKit, VolumeTarget* volume) override;
    void cleared(VolumeTarget* volume) override;
    // Fixed, as is the default-built sensor set below; device updates do not alter either answer.
    bool isEmpty() const override { return true; }
    ConnectedSensors connectedSensors() const override { return {}; }

    CallLog log;
    // Read after an update's first line is logged and before it waits.
    bool holdUpdates = false;
    // Makes an update throw after any wait, in place of its "done" line.
    bool failUpdates = false;
    // One gate serves all updates: opening it lets every update waiting at that moment go on.
    Gate gate;
};

class RecordingElectronicDrumKit : public ElectronicDrumKitTarget
{
public:
    bool hasMatchedKit() const override { return false; }
};

class RecordingPosition : public PositionTarget
{
public:
    explicit RecordingPosition(CallLog log) : log(std::move(log)) {}
    void onRotateEvent(int stick, HoverTarget* hover, DrumKitTarget* drumKit, double a, double b) override;
    void setPosition(int stick, int x, int y, int z) override;
    void onButtonEvent(int sensorId, int button, bool pressed) override;
    void onNoteEvent(const std::array<int, 6>& values) override;
    void setupDrumKit(const QString&) override {}

    CallLog log;
    int rotations = 0; // counted only, so a benchmark can use it
    // Turn this off to leave out the formatting and keep the log from growing during many
    // rotations; `rotations` still counts.
    bool recordRotations = true;
};

class RecordingHover : public HoverTarget
{
public:
    explicit RecordingHover(CallLog log) : log(std::move(log)) {}
    void handleHoverStateChanged(const QString& key, int state) override;
    CallLog log;
};

class RecordingStitching : public StitchingTarget
{
public:
    explicit RecordingStitching(CallLog log) : log(std::move(log)) {}
    // The path goes into the line unchanged, so a test can compare it as a whole.
    void addAudioFile(const QString& path) override { log->append("stitching.addAudioFile " + path); }
    CallLog log;
};

class RecordingButtons : public SensorButtonTarget
{
public:
    explicit RecordingButtons(CallLog log) : log(std::move(log)) {}
    void handleButtonPress(int sensorId, int button, bool pressed, PlaybackTarget* playback, DurationTarget* duration,
        PlayAlongTarget* playAlong, DrumKitTarget* drumKit, VolumeTarget* volume) override;
    CallLog log;
};
