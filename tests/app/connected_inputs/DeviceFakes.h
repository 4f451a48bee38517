/*
 * Fakes that answer from public fields, which tests set beforehand or read afterwards. Those that
 * log take a reference to the test's list; giving several fakes the same list records the order of
 * calls across models, and the list must outlive them. Calls with empty bodies leave no trace, so
 * a test cannot tell whether they happened.
 */
#pragma once

// Fakes of the neighbouring models the connected-inputs models call: they keep the state those calls change
// and log each call as one line, so tests check values and order.

#include "models/provider/AssignmentTarget.h"
#include "models/provider/AudioTarget.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/HoverTarget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/PlayAlongTarget.h"
#include "models/provider/PlaybackTarget.h"
#include "models/provider/VolumeTarget.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/Clock.h"

#include <QStringList>

#include <map>

// Lets a held asynchronous call finish when the test says so.
class Release : public QObject
{
    Q_OBJECT
public:
    void open()
    {
        // Set before the signal, so code resumed by it already sees the release as open and does
        // not wait again.
        isOpen = true;
        emit opened();
    }
    // Open from the start, so loads run through unless a test sets this to false first.
    bool isOpen = true;
signals:
    void opened();
};

class FakeDrumKit : public DrumKitTarget
{
public:
    explicit FakeDrumKit(QStringList& log) : log(log) {}

    void drumKitLoaded(double) override {}
    bool fingerDrummingEnabled() const override { return false; }
    QString keyboardKeys() const override { return {}; }
    void keyboardChanged(int) override {}
    std::vector<std::optional<ColoredDrumKitItemType>> getFingerDrummingPads(std::optional<int>) const override
    {
        return {};
    }
    int selectedDrumKitId() const override { return selectedId; }
    // Positions count from 0 and ids from 1: id 3 is position 2, and after a load id 1 is position
    // 0.
    std::optional<int> selectedKitPosition() const override { return selectedId - 1; }
    const std::vector<DrumKitItem>& items() const override { return kitItems; }
    // Keeps pad ids distinct from kit ids, so mixing them up shows: kit 3 has pad id 30.
    int getPadId(const DrumKitItem& item) const override { return item.id * 10; }
    QCoro::Task<> loadSelectedDrumKit(int listPosition, UserModel*, NotesTarget*, PositionTarget*, bool animated) override;
    std::optional<PedalAssignmentItem> pedalAssignmentItem(PedalAssignmentDirection pedal) const override;
    void sendPedalAssignment(std::optional<PedalAssignmentItem> item, PedalAssignmentDirection pedal) override;
    // co_return makes this a coroutine that finishes without suspending, so awaiting it does not
    // hold the caller up.
    QCoro::Task<> initKorvantaPedalSettings() override { co_return; }
    QCoro::Task<> initKorvantaHapticsSettings() override { co_return; }

    QStringList& log;
    // Differs from the 1 that a finished load sets, so a test can see whether the load got that
    // far.
    int selectedId = 3;
    std::vector<DrumKitItem> kitItems;
    // A pedal without an entry counts as unassigned.
    std::map<PedalAssignmentDirection, PedalAssignmentItem> pedals;
    // Closed: a kit load waits until the test opens it.
    Release loadRelease;
};

class FakeVolume : public VolumeTarget
{
public:
    bool metronomeMuted() const override { return muted; }
    void muteMetronome(bool mute) override { muted = mute; }
    bool muted = false;
};

// Logs just connecting and disconnecting; updates of devices and buffer sizes are dropped.
class FakeAudio : public AudioTarget
{
public:
    explicit FakeAudio(QStringList& log) : log(log) {}
    void updateAudioDevices(const QStringList&) override {}
    void updateBufferSizes(const QList<int>&) override {}
    int latencyDelay() const override { return 0; }
    void drumKitConnected(VolumeTarget*) override { log << "audio.drumKitConnected"; }
    void drumKitDisconnected(VolumeTarget*) override { log << "audio.drumKitDisconnected"; }
    QStringList& log;
};

class FakeAssignment : public AssignmentTarget
{
public:
    explicit FakeAssignment(QStringList& log) : log(log) {}
    QCoro::Task<> loadAssignment() override
    {
        // Logged without any wait before it, so the line marks the moment of the call in the
        // shared order.
        log << "assignment.loadAssignment";
        co_return;
    }
    QStringList& log;
};

// Tests set due directly, while replay can also be changed by the code under test through
// setReplayRunning.
class FakeOnboarding : public OnboardingTarget
{
public:
    bool onboardingDue() const override { return due; }
    bool replayRunning() const override { return replay; }
    void setReplayRunning(bool replaying) override { replay = replaying; }
    bool tabBarTutorial() const override { return false; }
    bool showConnectionHelp() const override { return false; }
    void showedConnectionHelp() override {}
    void finishOnboarding(const QString&, bool) override {}
    bool tutorialFromMore() const override { return false; }
    bool due = false;
    bool replay = false;
};

class FakeHover : public HoverTarget
{
public:
    // Each report joins key and state, so key "a" with state 1 becomes "a=1", and repeated reports
    // are all kept in order.
    void handleHoverStateChanged(const QString& key, int state) override { reports << key + "=" + QString::number(state); }
    QStringList reports;
};

class FakePlayback : public PlaybackTarget
{
public:
    void timeUpdated(const SongTimes&) override {}
    void playPressed(PlayAlongTarget&, double) override {}
    void pausePressed() override {}
    // Counts the calls, so a double toggle shows up as 2 instead of cancelling itself out.
    void togglePressed(DurationTarget&, PlayAlongTarget&) override { ++toggles; }
    void toggleSidebar() override {}
    void reset() override {}
    int toggles = 0;
};

class FakeNotes : public NotesTarget
{
public:
    void handleNoteOn(const Note&) override {}
    void playNoteManually(double, int) override {}
    std::optional<Note> latestNote() const override { return std::nullopt; }
    // Returns the field itself, so keys a test puts in are seen at the next read; the add and
    // remove calls do not change it.
    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString&) override {}
    void removePressedKey(const QString&) override {}
    ActivityTrackingHandler& activityTrackingHandler() override { return tracking; }

    QSet<QString> keys;
    SystemClock clock;
    // Declared after clock because it is built from it: members are initialised in declaration
    // order and destroyed in reverse.
    ActivityTrackingHandler tracking { clock, nullptr };
};

// Always stands at time 0 of a song of length 0 with no countdown, whatever updates it is sent.
class FakeDuration : public DurationTarget
{
public:
    void timeUpdated(const SongTimes&, ActivityTrackingHandler*, PlayAlongTarget*, PlaybackTarget*, SensorsTarget*,
        CourseTarget*) override {}
    void pausePressed(PlayAlongTarget&) override {}
    void updateProgress(double) override {}
    void reset() override {}
    double currentTime() const override { return 0; }
    double duration() const override { return 0; }
    std::optional<int> countdownIndex() const override { return std::nullopt; }
};

// Accepts everything and keeps nothing; it serves where a call needs a play-along target to pass,
// such as togglePressed.
class FakePlayAlong : public PlayAlongTarget
{
public:
    void startSendingMidi() override {}
    void addMidiData(const Midi&) override {}
    void sentAllMidi() override {}
    void startSendingTimeSignatures() override {}
    void addTimeSignature(double, int, int) override {}
    void startSendingTempos() override {}
    void addTempo(double, double) override {}
    void temposSent() override {}
};
