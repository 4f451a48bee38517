/*
 * Posts messages to the application as the engine would, each an array with a name first and its
 * values after it, and checks which model calls they cause. The recording models write their calls
 * as text lines into one shared log, and linesOf returns the lines a batch produced, in order.
 * Shared models are found through the installed providers and the root key, while the play-along,
 * duration and playback models of a run are handed to the bridge separately. A test installs what
 * it needs before posting; what it leaves out shows as a missing line or as none.
 */
#include "ReceiverFixture.h"

#include "utils/navigation/NavigatorKeys.h"

using tambrix::NativeValue;
using Message = NativeValue::Array;

namespace {

// One row of the routing table: a message and the exact lines it must cause, in order. An empty
// list means that nothing may be logged.
struct Routed
{
    Message message;
    QStringList lines;
};

} // namespace

class EngineMessagesTest : public ReceiverFixture
{
};

// The lines show values as the model received them, so a row also pins down what the receiver
// drops or converts. handleNoteOn carries 9 and 38 but passes on only 38, and the text AQID/w==
// reaches the firmware model as the bytes 01 02 03 ff.
TEST_F(EngineMessagesTest, EveryMessageReachesItsModelWithItsValues)
{
    installModels();
    setRunModels();
    const QString json = R"({"0":{"name":"KV2:Stick"}})";
    // Whole numbers are accepted as 32-bit or 64-bit, and an empty value in handleNoteOn arrives
    // as none. Buffer sizes lose the space after a comma, but device names are split only at a
    // comma with no space after it, so "HDMI 0, HDMI Output" stays one name. Where a message has
    // several lines their order is checked too: musicTimeUpdated goes to playback, then duration,
    // then sample, which gets only the first two values.
    const Routed table[] = {
        { { "handleAvailableMidiDevicesUpdated", json.toStdString() },
            { "sensors.deviceUpdated " + json
                    + " drumKit:model user:model assignment:model notes:model position:model electronicDrumKit:model "
                      "volume:model",
                "sensors.deviceUpdated done " + json } },
        { { "handleAvailableMidiDevicesEmpty" }, { "sensors.cleared volume:model" } },
        { { "handleDevicesEmpty" }, { "sensors.cleared volume:model" } },
        { { "handleNoteOn", "AA:BB:CC", 9, 38, 101.5, 12.25 }, { "notes.handleNoteOn AA:BB:CC 38 101.5 12.25" } },
        { { "handleNoteOn", "Kit Port", int64_t(9), int64_t(36), NativeValue(), 3.0 },
            { "notes.handleNoteOn Kit Port 36 none 3" } },
        { { "handleHoverStateChanged", "AA:BB:CC", 0, 4 }, { "hover.handleHoverStateChanged AA:BB:CC 4" } },
        { { "stoppedAudioRecording", "/tmp/take.wav" }, { "stitching.addAudioFile /tmp/take.wav" } },
        { { "handleDrumkitLoaded", 0.5 }, { "drumKit.drumKitLoaded 0.5" } },
        { { "sendMessage", "engine says hello" }, {} },
        { { "startSendingMidi" }, { "playAlong.startSendingMidi" } },
        { { "addMidiData", 3, 1.25, 0.5, 38, 100 }, { "playAlong.addMidiData 3 1.25 0.5 38 100" } },
        { { "sentAllMidi" }, { "playAlong.sentAllMidi" } },
        { { "startSendingTimeSignatures" }, { "playAlong.startSendingTimeSignatures" } },
        { { "addedTimeSignature", 0.0, 3, 4 }, { "playAlong.addTimeSignature 0 3/4" } },
        { { "timeSignaturesSent" }, { "playAlong.changed" } },
        { { "startSendingTempos" }, { "playAlong.startSendingTempos" } },
        { { "addedTempo", 2.5, 96.0 }, { "playAlong.addTempo 2.5 96" } },
        { { "temposSent" }, { "playAlong.temposSent" } },
        { { "musicTimeUpdated", 1.5, 180.0, 10.0, 8.0 },
            { "playback.timeUpdated 1.5/180/10/8",
                "duration.timeUpdated 1.5/180/10/8 tracking:model playAlong:model playback:model sensors:model course:model",
                "sample.timeUpdated 1.5/180" } },
        { { "onDeviceInformation", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 },
            { "firmware.onDeviceInformation 1 2 3 4 5 6 7 8 9 10" } },
        { { "onSessionValidation", "AQID/w==" }, { "firmware.onSessionValidation 010203ff" } },
        { { "fotaProgress", 0.4 }, { "firmware.changed" } },
        { { "fotaResult", 3 }, { "firmware.fotaResult 3" } },
        { { "onRotateEvent", 2, 0.5, -0.25 }, { "position.onRotateEvent 2 hover:model drumKit:model 0.5 -0.25" } },
        { { "onMoveEvent", 1, 10, -20, 30 }, { "position.setPosition 1 10 -20 30" } },
        { { "onButtonEvent", 3, 1, false },
            { "buttons.handleButtonPress 3 1 false playback:model duration:model playAlong:model drumKit:model volume:model",
                "position.onButtonEvent 3 1 false" } },
        { { "onHitEvent", 1, 2, 3, 4, 1, 6 }, { "position.onNoteEvent 1 2 3 4 1 6" } },
        { { "sendBufferSizes", "256,128, 512" }, { "audio.updateBufferSizes 256|128|512" } },
        { { "sendAudioOutputDevices", "HDA Intel PCH, ALC892 Analog,HDMI 0, HDMI Output,Default" },
            { "audio.updateAudioDevices HDA Intel PCH, ALC892 Analog|HDMI 0, HDMI Output|Default" } },
        { { "onHandshakeDone" }, {} },
        // Names of other platforms are never sent here and stay unknown.
        { { "windowsDeviceListUpdated", "[]" }, {} },
        { { "windowsDeviceEmpty" }, {} },
        { { "androidDeviceListUpdated", "[]" }, {} },
    };
    // Each row is posted as its own batch, so a failure belongs to one message, whose name is
    // printed. Reading that name with std::get needs every row to begin with a string.
    for (const Routed& row : table)
        EXPECT_EQ(linesOf({ row.message }), row.lines) << std::get<std::string>(row.message.front().value());
}

// A note played before the engine has finished its setup is held, not lost. No models are
// installed here, so opening the sender must not depend on them.
TEST_F(EngineMessagesTest, SetupCompleteOpensTheSendersHeldCallsWithoutAnyModel)
{
    bridge->sender().playNote(38);
    EXPECT_FALSE(bridge->sender().initialized());
    ASSERT_TRUE(fake_engine::postSetupComplete());
    // The setup message is handled on the event loop, so the state changes only after waiting. The
    // held note is then the last call the engine saw.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return bridge->sender().initialized(); }));
    EXPECT_EQ(fake_engine::callNames().back(), "playNote");
}

// A message is checked as a whole before any model is called, so one bad value means no line at
// all, not a call with part of the values.
TEST_F(EngineMessagesTest, MalformedMessagesCallNothingAndTheNextIsHandled)
{
    installModels();
    setRunModels();
    // Covers a missing or non-text name, too few values, and wrong types. Types are not converted
    // into each other: 9.0 is refused where a whole number belongs, 96 where a tempo needs a
    // floating-point value, and 0 where a flag is expected. A 64-bit number must also fit into 32
    // bits, which 1 << 40 does not. Base64 text needs its padding, so AQI is refused, and one bad
    // entry such as abc rejects the entire buffer size list.
    const std::vector<Message> malformed = {
        {},
        { 42, "handleNoteOn" },
        { "handleNoteOn", "AA", 9, 38 },
        { "handleNoteOn", "AA", 9.0, 38, 100.0, 1.0 },
        { "handleNoteOn", "AA", 9, 38, "loud", 1.0 },
        { "handleNoteOn", "AA", 9, int64_t(1) << 40, 100.0, 1.0 },
        { "handleHoverStateChanged", 7, 0, 4 },
        { "addMidiData", 1, 1.0, 0.5, 38 },
        { "addedTempo", 0.0, 96 },
        { "musicTimeUpdated", 1.0, 2.0, 3.0 },
        { "musicTimeUpdated", 1.0, 2.0, 3.0, "4" },
        { "onButtonEvent", 1, 1, 0 },
        { "onRotateEvent", 1.0, 0.5, 0.5 },
        { "onMoveEvent", 1, 2, 3 },
        { "onHitEvent", 1, 2, 3, 4, 5, 6.0 },
        { "onDeviceInformation", 1, 2, 3 },
        { "onSessionValidation", "not base64!" },
        { "onSessionValidation", "AQI" },
        { "onSessionValidation", 12 },
        { "fotaProgress" },
        { "fotaResult", 1.0 },
        { "sendBufferSizes", "256,abc" },
        { "sendBufferSizes", "" },
        { "sendAudioOutputDevices", 3 },
        { "handleAvailableMidiDevicesUpdated", 5 },
        { "stoppedAudioRecording" },
        { "handleDrumkitLoaded", "1" },
    };
    // The size is printed instead of the name, because the first value may be absent or not a
    // string.
    for (const Message& message : malformed)
        EXPECT_EQ(linesOf({ message }), QStringList()) << message.size();

    // A valid message after all the refused ones shows that none of them stopped the handling.
    EXPECT_EQ(linesOf({ { "handleDrumkitLoaded", 1.0 } }), QStringList({ "drumKit.drumKitLoaded 1" }));
    EXPECT_EQ(audio->devices, QStringList());
}

// The same batch is posted before, during and after a run, and only the middle one may produce
// lines. Song messages outside a run are dropped, not kept for the next one: the second batch
// yields five lines, none of them left over from the first.
TEST_F(EngineMessagesTest, SongMessagesReachOnlyTheOpenRun)
{
    installModels();
    const std::vector<Message> song = { { "startSendingMidi" }, { "addMidiData", 0, 0.0, 0.5, 36, 90 },
        { "sentAllMidi" }, { "timeSignaturesSent" }, { "addedTempo", 0.0, 120.0 } };

    EXPECT_EQ(linesOf(song), QStringList()) << "before a run";

    setRunModels();
    EXPECT_EQ(linesOf(song),
        QStringList({ "playAlong.startSendingMidi", "playAlong.addMidiData 0 0 0.5 36 90", "playAlong.sentAllMidi",
            "playAlong.changed", "playAlong.addTempo 0 120" }));

    // Resetting must clear all three run models, since they are raw pointers to objects the bridge
    // does not own.
    bridge->resetSongModels();
    EXPECT_EQ(linesOf(song), QStringList()) << "after the run";
    EXPECT_EQ(bridge->receiver().playAlongModel(), nullptr);
    EXPECT_EQ(bridge->receiver().durationModel(), nullptr);
    EXPECT_EQ(bridge->receiver().playbackModel(), nullptr);
}

// With no run models set, the time message skips playback and duration but must still reach the
// sample model, so a missing run may not end its handling early.
TEST_F(EngineMessagesTest, APreviewWithoutARunGetsItsTimesThroughTheSampleModelAlone)
{
    installModels();
    EXPECT_EQ(linesOf({ { "musicTimeUpdated", 4.0, 30.0, 0.0, 0.0 } }), QStringList({ "sample.timeUpdated 4/30" }));
}

// The bridge is given plain pointers, yet a run model may be destroyed without resetSongModels
// being called. The receiver has to notice this: the dead play-along model gets no call and is
// passed to the duration model as none, while the other two still work.
TEST_F(EngineMessagesTest, ARunModelThatGoesAwayIsNoLongerCalled)
{
    installModels();
    auto shortLived = std::make_unique<RecordingPlayAlong>(log);
    bridge->setSongModels(shortLived.get(), &duration, &playback);
    shortLived.reset();
    EXPECT_EQ(linesOf({ { "startSendingMidi" }, { "musicTimeUpdated", 1.0, 2.0, 0.0, 0.0 } }),
        QStringList({ "playback.timeUpdated 1/2/0/0",
            "duration.timeUpdated 1/2/0/0 tracking:model playAlong:none playback:model sensors:model course:model",
            "sample.timeUpdated 1/2" }));
}

// The button handler is called even without a run. It gets none for the three run models and has
// to cope with that, while the shared drum kit and volume models are still passed.
TEST_F(EngineMessagesTest, ButtonEventsWithoutARunPassNoRunModels)
{
    installModels();
    EXPECT_EQ(linesOf({ { "onButtonEvent", 1, 2, true } }),
        QStringList({ "buttons.handleButtonPress 1 2 true playback:none duration:none playAlong:none drumKit:model volume:model",
            "position.onButtonEvent 1 2 true" }));
}

// Each step is skipped on its own when its model is absent, without stopping later steps or later
// messages.
TEST_F(EngineMessagesTest, AbsentModelsSkipTheirStep)
{
    // Only the stitching double (the marker) and the sensors: everything else reads as none.
    auto providers = std::make_unique<Providers>();
    // The fixture's pointer is set by hand because installModels is not used here, and linesOf
    // waits for its marker only when this pointer is set.
    auto stitchingModel = std::make_unique<RecordingStitching>(log);
    stitching = stitchingModel.get();
    providers->provideAs<StitchingTarget>(std::move(stitchingModel));
    auto sensorsModel = std::make_unique<RecordingSensors>(log);
    providers->provideAs<SensorsTarget>(std::move(sensorsModel));
    Providers::install(std::move(providers));
    NavigatorKeys::applicationKey() = &root;
    // The run models are fixture members and do not come from the providers, so they are present
    // even with this short provider list.
    setRunModels();

    // Notes, position, firmware, audio and sample are absent, so their messages leave no line. The
    // sensors and duration models are called all the same and see none for what is missing.
    EXPECT_EQ(linesOf({ { "handleNoteOn", "AA", 9, 38, 100.0, 1.0 }, { "onRotateEvent", 1, 0.5, 0.5 },
                  { "fotaProgress", 0.5 }, { "sendBufferSizes", "128" }, { "handleDevicesEmpty" },
                  { "musicTimeUpdated", 1.0, 2.0, 0.0, 0.0 } }),
        QStringList({ "sensors.cleared volume:none", "playback.timeUpdated 1/2/0/0",
            "duration.timeUpdated 1/2/0/0 tracking:none playAlong:model playback:model sensors:model course:none" }));
    EXPECT_EQ(linesOf({ { "handleAvailableMidiDevicesUpdated", "{}" } }),
        QStringList({ "sensors.deviceUpdated {} drumKit:none user:none assignment:none notes:none position:none "
                      "electronicDrumKit:none volume:none",
            "sensors.deviceUpdated done {}" }));
}

// The providers are installed, but without the root key the receiver cannot look them up. linesOf
// cannot use its marker either and falls back to a fixed wait.
TEST_F(EngineMessagesTest, BeforeTheRootExistsSharedModelsAreNotReached)
{
    installModels();
    NavigatorKeys::applicationKey() = nullptr;
    EXPECT_EQ(linesOf({ { "handleNoteOn", "AA", 9, 38, 100.0, 1.0 }, { "handleAvailableMidiDevicesUpdated", "{}" },
                  { "handleDevicesEmpty" } }),
        QStringList());
    // A device list that found no models must not leave the queue marked as running, or later
    // lists would wait forever.
    EXPECT_FALSE(bridge->receiver().deviceListQueue().running());
}

// Device lists, one at a time.

TEST_F(EngineMessagesTest, TheSecondDeviceListStartsOnlyAfterTheFirstCompleted)
{
    installModels();
    // Updates now stop at the gate after their first line, which keeps the first list under way
    // while the second arrives.
    sensors->holdUpdates = true;
    EXPECT_EQ(linesOf({ { "handleAvailableMidiDevicesUpdated", "first" }, { "handleAvailableMidiDevicesUpdated", "second" } }),
        QStringList({ "sensors.deviceUpdated first drumKit:model user:model assignment:model notes:model "
                      "position:model electronicDrumKit:model volume:model" }));
    EXPECT_TRUE(bridge->receiver().deviceListQueue().running());
    // The running update is not counted as waiting, so two posted lists give 1.
    EXPECT_EQ(bridge->receiver().deviceListQueue().waiting(), 1u);

    // An empty list is not queued: it clears at once while the first update is still under way.
    EXPECT_EQ(linesOf({ { "handleDevicesEmpty" } }), QStringList({ "sensors.cleared volume:model" }));

    sensors->gate.open();
    // Opening the gate ends the first update and starts the second, which makes two lines. The
    // done line has to come before the start of the next list.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return log->size() >= 2; }));
    EXPECT_EQ(takeLines(), QStringList({ "sensors.deviceUpdated done first",
                                "sensors.deviceUpdated second drumKit:model user:model assignment:model notes:model "
                                "position:model electronicDrumKit:model volume:model" }));
    // The hold is still switched on, so the second update stops at the gate as well and needs its
    // own opening.
    sensors->gate.open();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([this] { return !bridge->receiver().deviceListQueue().running(); }));
    EXPECT_EQ(takeLines(), QStringList({ "sensors.deviceUpdated done second" }));
}

// If a failed update kept its place in the queue, no later device list would ever be handled.
TEST_F(EngineMessagesTest, AFailingDeviceListUpdateFreesTheQueue)
{
    installModels();
    sensors->failUpdates = true;
    // The lines do not matter here; the call is made to post the message and wait until it has
    // been handled.
    linesOf({ { "handleAvailableMidiDevicesUpdated", "broken" } });
    EXPECT_FALSE(bridge->receiver().deviceListQueue().running());

    sensors->failUpdates = false;
    // The done line is written at the end of an update, so finding it last shows that the next
    // list ran to completion.
    EXPECT_EQ(linesOf({ { "handleAvailableMidiDevicesUpdated", "next" } }).last(), "sensors.deviceUpdated done next");
}
