/*
 * Checks the facade from both of its sides: the calls it makes on the engine's parts and the
 * messages it posts to the application. Calls land in the EngineCallLog at once, so run() can
 * return them straight after an action, while messages arrive only when the main loop runs, so
 * tests wait for them on the RecordingPort. The two records are separate, and order is checked
 * within each, not between them. Most cases use the fixture, whose log is cleared after
 * construction; the construction tests build their own handler to see those first calls.
 */
#include "RecordingEngineParts.h"
#include "RecordingPort.h"
#include "Interop/StandardEngineParts.h"
#include "Interop/UserActionHandler.h"
#include "Synth/PadTriggerGate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using tambrix::NativeValue;
using Message = NativeValue::Array;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Copies the bytes into malloc'ed memory, so the buffer does not depend on the string's lifetime.
// The length leaves out the terminator: "MThd" gives 4 bytes.
EngineBuffer bufferOf(const std::string& bytes)
{
    auto* copy = static_cast<uint8_t*>(std::malloc(bytes.size()));
    std::memcpy(copy, bytes.data(), bytes.size());
    return EngineBuffer(copy, bytes.size());
}

} // namespace

// Holds a handler built on recording parts. Devices, audio settings and the busy flag are set
// through parts before the action that reads them.
class UserActionHandlerTest : public ::testing::Test
{
protected:
    UserActionHandlerTest()
    {
        // The pause function is replaced by one that only logs, so tests do not sleep and can see
        // the length: a pause of 50 ms becomes "pause(50)".
        handler = std::make_unique<UserActionHandler>(parts, port.target,
                                                      [this](int ms) { log.add("pause(" + std::to_string(ms) + ")"); });
        // Building the handler already logged its setup calls, which would otherwise head the
        // first comparison of a test that reads the log directly.
        log.clear();
    }

    // Clears the log first, so the result holds only the calls of this action. Anything the
    // handler did earlier still affects it, and tests use that to check state kept between
    // actions.
    std::vector<std::string> run(const std::function<void(UserActionHandler&)>& action)
    {
        log.clear();
        action(*handler);
        return log.entries();
    }

    // The order of these members matters: they are destroyed in reverse, so the handler goes
    // first, while the parts, the log and the port it refers to still exist.
    EngineCallLog log;
    RecordingEngineParts parts { log };
    RecordingPort port;
    std::unique_ptr<UserActionHandler> handler;
};

// The order is part of what is tested: each listener is added right after its part is created, and
// the audio output comes last, so its callback is registered when the synthesiser already exists.
TEST(UserActionHandlerConstruction, BuildsItsPartsInTheFixedOrder)
{
    EngineCallLog log;
    RecordingEngineParts parts { log };
    RecordingPort port;
    UserActionHandler handler(parts, port.target);
    EXPECT_THAT(log.entries(),
                ElementsAre("devices.setSecondGenerationListener(sender)", "create recorder", "recorder.initialize()",
                            "create synthesiser", "synth.addListener()", "synth.initialize()", "create configurator",
                            "create sample loader", "create song player", "songPlayer.addListener()",
                            "create midi loader", "midiLoader.addListener()", "create audio output",
                            "audio.initialise()", "audio.addAudioCallback()", "audio.addChangeListener()"));
    // The log text alone cannot prove which object was registered, so the addresses are compared
    // as well.
    EXPECT_EQ(parts.devices.secondGenerationListener, &handler.messageSender());
    EXPECT_EQ(parts.synthesiserListener, &handler);
    ASSERT_EQ(parts.audioOutput->callbacks.size(), 1u);
    EXPECT_EQ(parts.audioOutput->callbacks[0], &parts.synthesiserCallback);
    // The facade itself announces nothing; the bridge posts "setupComplete" once the facade is stored.
    tambrix::test::runMainLoopFor(20);
    // Checked after running the loop for a while, since a message posted by mistake would not have
    // arrived before that.
    EXPECT_TRUE(port.messages.empty());
}

// Uses the real parts instead of the recording ones, so only messages can be checked. Three are
// expected: two from requestAudioSettings() and one from stopRequestingDevices(), as no device is
// connected; playNote() posts none.
TEST(UserActionHandlerConstruction, RunsWithTheStandardPartsOnTheSilentOutput)
{
    RecordingPort port;
    StandardEngineParts parts;
    UserActionHandler handler(parts, port.target);
    handler.requestAudioSettings(); // the silent output stands in for the missing sound card
    handler.playNote(38);
    handler.stopRequestingDevices();
    ASSERT_TRUE(port.waitFor(3));
    // Gives a fourth message time to arrive, which the comparison of names would then catch.
    tambrix::test::runMainLoopFor(20);
    EXPECT_EQ(port.names(),
              (std::vector<std::string> { "sendAudioOutputDevices", "sendBufferSizes", "handleDevicesEmpty" }));
    // Element 0 is the message name and element 1 its text. The comma after the name shows that
    // the current output is followed by the list of outputs.
    EXPECT_TRUE(juce::String(port.messages[0][1].as<std::string>()).startsWith("Silent output,"));
}

// Kinds 2 to 4 go straight to the synthesiser; 5 and -1 are outside the known range and must cause
// no call.
TEST_F(UserActionHandlerTest, VolumeKindsReachTheirGains)
{
    struct Case
    {
        int kind;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases {
        { 0, {} }, // the track gains wait for playSong while no song plays
        { 1, {} },
        { 2, { "synth.setMetronomeGainMaster(0.5)" } },
        { 3, { "synth.setGainMaster(0.5)" } },
        { 4, { "synth.setGuideGainMaster(0.5)" } },
        { 5, {} },
        { -1, {} },
    };
    for (const auto& c : cases)
    {
        // Names the kind in a failure message, as all cases share the same expectation line.
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(run([&](auto& h) { h.setVolume(c.kind, 0.5); }), c.calls);
    }
}

// A gain set before the song plays is kept and applied after playSong(): track 0 gets the stored
// 0.5, and track 1, never set, gets 1. The second playSong() sends the gains again but attaches
// nothing, because the callbacks are still in place.
TEST_F(UserActionHandlerTest, PlaySongAttachesTheTrackCallbacksOnceAndAppliesTheTrackGains)
{
    handler->setVolume(0, 0.5);
    EXPECT_THAT(run([](auto& h) { h.playSong(); }),
                ElementsAre("audio.addAudioCallback()", "audio.addAudioCallback()", "songPlayer.playSong()",
                            "songPlayer.setVolume(0,0.5)", "songPlayer.setVolume(1,1)"));
    EXPECT_THAT(run([](auto& h) { h.playSong(); }),
                ElementsAre("songPlayer.playSong()", "songPlayer.setVolume(0,0.5)", "songPlayer.setVolume(1,1)"));
    // One callback from construction plus the two tracks; a second attachment would make it five.
    EXPECT_EQ(parts.audioOutput->callbacks.size(), 3u);
}

// Pausing detaches the two track callbacks but the song still counts as playing for gains, so
// setVolume() reaches the player at once. The 0.2 is also remembered: the next playSong() attaches
// the callbacks again and sends 1 for track 0 and 0.2 for track 1.
TEST_F(UserActionHandlerTest, APausedSongTakesGainsAtOnceAndPlaysOnReattached)
{
    handler->playSong();
    EXPECT_THAT(run([](auto& h) { h.pauseSong(); }),
                ElementsAre("songPlayer.pauseSong()", "audio.removeAudioCallback()", "audio.removeAudioCallback()"));
    EXPECT_THAT(run([](auto& h) { h.setVolume(1, 0.2); }), ElementsAre("songPlayer.setVolume(1,0.2)"));
    EXPECT_THAT(run([](auto& h) { h.playSong(); }),
                ElementsAre("audio.addAudioCallback()", "audio.addAudioCallback()", "songPlayer.playSong()",
                            "songPlayer.setVolume(0,1)", "songPlayer.setVolume(1,0.2)"));
}

// A plain stop detaches the callbacks before it stops the player, whereas a fade-out is started on
// the player first and the callbacks are removed after it. Swapping either order fails here.
TEST_F(UserActionHandlerTest, StopsDetachBeforeOrAfterThePlayerAsEachRequires)
{
    handler->playSong();
    EXPECT_THAT(run([](auto& h) { h.stopSong(); }),
                ElementsAre("audio.removeAudioCallback()", "audio.removeAudioCallback()", "songPlayer.stopSong()"));
    EXPECT_THAT(run([](auto& h) { h.setVolume(0, 0.3); }), ElementsAre()); // no song plays any more

    handler->playSong();
    EXPECT_THAT(run([](auto& h) { h.stopSongWithFadeOut(400); }),
                ElementsAre("songPlayer.stopSongWithFadeOut(400)", "audio.removeAudioCallback()",
                            "audio.removeAudioCallback()"));
    // The callbacks are already gone after the stop, so pausing now calls the player but removes
    // nothing a second time.
    EXPECT_THAT(run([](auto& h) { h.pauseSong(); }), ElementsAre("songPlayer.pauseSong()"));
}

// Notes 75 and 76 go to channel -12 and 38 to channel -10. The note number is passed on unchanged,
// with a fixed velocity of 0.7.
TEST_F(UserActionHandlerTest, PlayNoteUsesTheMetronomeOrDrumChannelUnmapped)
{
    EXPECT_THAT(run([](auto& h) { h.playNote(75); }), ElementsAre("synth.noteOn(-12,75,0.7)"));
    EXPECT_THAT(run([](auto& h) { h.playNote(76); }), ElementsAre("synth.noteOn(-12,76,0.7)"));
    EXPECT_THAT(run([](auto& h) { h.playNote(38); }), ElementsAre("synth.noteOn(-10,38,0.7)"));
}

// The host opens the gate around a played key's call; the key's note-on lets the waiting block render.
TEST_F(UserActionHandlerTest, PlayNoteLetsTheBlockWaitingForItsKeyGoOn)
{
    PadTriggerGate gate;
    handler->setPadTriggerGate(&gate);
    gate.open();
    EXPECT_THAT(run([](auto& h) { h.playNote(38); }), ElementsAre("synth.noteOn(-10,38,0.7)"));
    // Nothing in the test closes the gate, so the note-on must have done it.
    EXPECT_FALSE(gate.isOpen());
    // The gate is local and ends with this body, while the handler lives on in the fixture, so the
    // pointer has to be taken back first.
    handler->setPadTriggerGate(nullptr);
}

// A missing name becomes an empty string and a missing number becomes -1. An element that is no
// object still yields an entry, so 7 turns into [,-1,-1] and the list keeps its length of three.
// Text that does not parse, or whose outermost value is no array, gives an empty list, and the
// synthesiser is still called with it.
TEST_F(UserActionHandlerTest, KitAssignmentsParseWithDefaults)
{
    struct Case
    {
        const char* json;
        const char* expected;
    };
    const std::vector<Case> cases {
        { R"([{"device_name":"Kit","assignment_part_id":3,"midi_note":38},{"device_name":"Kit"},7])",
          "synth.setKitPartAssignments([Kit,3,38][Kit,-1,-1][,-1,-1])" },
        { "[]", "synth.setKitPartAssignments()" },
        { "not json", "synth.setKitPartAssignments()" },
        { R"({"device_name":"Kit"})", "synth.setKitPartAssignments()" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.json);
        EXPECT_THAT(run([&](auto& h) { h.sendDrumKitAssignment(c.json); }), ElementsAre(c.expected));
    }
}

// One row for each operation, run in turn on the same handler. Rows with two calls also fix their
// order: the tutorial flag is set before the music is loaded, and old sounds are cleared before
// new instruments load. Without a device, setupDrumKit passes an empty second argument, and
// stopping an assignment is sent as note 0.
TEST_F(UserActionHandlerTest, OperationsReachTheirParts)
{
    struct Case
    {
        const char* label;
        std::function<void(UserActionHandler&)> action;
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases {
        { "setupDrumKit", [](auto& h) { h.setupDrumKit("{}"); }, { "configurator.setupDrumKit({},)" } },
        { "setupDrumKit with device", [](auto& h) { h.setupDrumKit("{}", "a:b"); },
          { "configurator.setupDrumKit({},a:b)" } },
        { "loadMidiFile", [](auto& h) { h.loadMidiFile(bufferOf("MThd")); }, { "midiLoader.loadMidiFile(MThd)" } },
        { "loadMusicFiles", [](auto& h) { h.loadMusicFiles(bufferOf("v"), bufferOf("i"), true); },
          { "songPlayer.setTutorial(true)", "songPlayer.loadMusicFiles(v,i)" } },
        { "loadInstruments", [](auto& h) { h.loadInstruments("[1]"); },
          { "synth.clearSounds()", "sampleLoader.loadInstruments([1])" } },
        { "assignment started", [](auto& h) { h.sendAssignmentStarted(38); }, { "synth.setAssignmentStartedNote(38)" } },
        { "assignment stopped", [](auto& h) { h.sendAssignmentStopped(); }, { "synth.setAssignmentStartedNote(0)" } },
        { "stopRecording", [](auto& h) { h.stopRecording(); }, { "recorder.stopRecording()" } },
        { "setSongSection", [](auto& h) { h.setSongSection(1.5, 2); }, { "songPlayer.setSongSection(1.5,2)" } },
        { "performHandshake", [](auto& h) { h.performHandshake(); }, { "devices.connectAvailableDevices()" } },
        { "startFota", [](auto& h) { h.startFota(bufferOf("img"), 2, 7); }, { "devices.startFota(img,2,7)" } },
        { "setDrumKitPad",
          [](auto& h) { h.setDrumKitPad({ { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }, true }); },
          { "devices.setDrumKitPad(1,2,3,4,5,6,7,8,9,10,11,12,13,true)" } },
        { "sampleRate", [](auto& h) { h.handleSampleRateUpdate(48000); }, { "songPlayer.handleSampleRateUpdate(48000)" } },
    };
    for (const auto& c : cases)
    {
        // Names the operation in a failure message, since the rows share one expectation.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(run(c.action), c.calls);
    }
}

// The path in the first message is the recordingPath of the recording parts. The fixture starts
// with no connected device, so sendMessage() answers with a fixed text instead of a device, even
// for a null pointer and length 0.
TEST_F(UserActionHandlerTest, StopRecordingPostsThePathAndSendMessageTheFirstDevice)
{
    handler->stopRecording();
    handler->sendMessage(nullptr, 0);
    ASSERT_TRUE(port.waitFor(2));
    EXPECT_EQ(port.messages[0], (Message { "stoppedAudioRecording", "/home/user/Documents/Recording 1.wav" }));
    EXPECT_EQ(port.messages[1], (Message { "sendMessage", "No connected devices" }));
}

// Two sensors with different addresses show that the match is by address: only "a:2" is changed.
// The new placement is set before it is committed. An address that belongs to no device, such as
// "ff", causes no call at all.
TEST_F(UserActionHandlerTest, SensorPlacementChangesOnlyTheSensorWithThatAddress)
{
    auto left = std::make_shared<RecordingDevice>(log, "KV1 left", "a:1");
    auto right = std::make_shared<RecordingDevice>(log, "KV1 right", "a:2");
    parts.devices.connected = { left, right };
    EXPECT_THAT(run([](auto& h) { h.setSensorPlacement(true, "a:2"); }),
                ElementsAre("device.setIsFootSensor(KV1 right,true)", "device.commitSensorConfig(KV1 right)"));
    EXPECT_THAT(run([](auto& h) { h.setSensorPlacement(true, "ff"); }), ElementsAre());
}

TEST_F(UserActionHandlerTest, DevicePollSkipsABusyListAndReportsWhenNothingIsConnected)
{
    EXPECT_FALSE(handler->isPollingDevices());
    handler->requestSensors();
    // A repeated request must leave polling switched on, not toggle it.
    handler->requestSensors();
    EXPECT_TRUE(handler->isPollingDevices());

    // When the list cannot be entered, the poll ends there: it neither polls the sensors nor
    // leaves a list it never entered.
    parts.devices.listBusy = true;
    EXPECT_THAT(run([](auto& h) { h.pollDevices(); }), ElementsAre("devices.tryEnter(false)"));
    parts.devices.listBusy = false;
    EXPECT_THAT(run([](auto& h) { h.pollDevices(); }),
                ElementsAre("devices.tryEnter(true)", "devices.pollSensor()", "devices.exit()"));
    ASSERT_TRUE(port.waitFor(1));
    // Only the second poll got as far as the empty list, so there is one message and not two.
    EXPECT_EQ(port.names(), std::vector<std::string> { "handleDevicesEmpty" });

    handler->applicationMoveToBackground();
    EXPECT_FALSE(handler->isPollingDevices());
}

// The first call is made with a device connected and must stay silent; the second, after the list
// is cleared, posts. One message in total therefore proves both halves.
TEST_F(UserActionHandlerTest, StopRequestingDevicesPostsOnlyWhileNothingIsConnected)
{
    parts.devices.connected = { std::make_shared<RecordingDevice>(log, "Kit") };
    handler->stopRequestingDevices();
    parts.devices.connected.clear();
    handler->stopRequestingDevices();
    ASSERT_TRUE(port.waitFor(1));
    tambrix::test::runMainLoopFor(20);
    EXPECT_EQ(port.names(), std::vector<std::string> { "handleDevicesEmpty" });
}

// The current value is put in front of the full list, where it appears again. With "Speakers" in
// use, the names of both types are joined to "Speakers,Speakers,Headphones,HDMI"; with a size of
// 512, the sizes 256 and 512 become "512,256,512".
TEST_F(UserActionHandlerTest, AudioSettingsListTheCurrentEntryFirstAndAgainInPlace)
{
    parts.audioOutput->deviceOpen = true;
    parts.audioOutput->setup.outputDeviceName = "Speakers";
    parts.audioOutput->setup.bufferSize = 512;
    parts.audioOutput->namesByType = { { "Speakers", "Headphones" }, { "HDMI" } };
    parts.audioOutput->bufferSizes = { 256, 512 };
    // The change source is not needed; the values are read from the audio output, so null will do.
    handler->changeListenerCallback(nullptr);
    ASSERT_TRUE(port.waitFor(2));
    EXPECT_EQ(port.messages[0], (Message { "sendAudioOutputDevices", "Speakers,Speakers,Headphones,HDMI" }));
    EXPECT_EQ(port.messages[1], (Message { "sendBufferSizes", "512,256,512" }));
}

// The existing setup is read, changed and written back: 48000 stays, while the size becomes 256
// and "Speakers" gives way to "HDMI".
TEST_F(UserActionHandlerTest, SelectAudioSetupKeepsTheRateAndChangesDeviceAndSize)
{
    parts.audioOutput->setup.sampleRate = 48000;
    parts.audioOutput->setup.outputDeviceName = "Speakers";
    EXPECT_THAT(run([](auto& h) { h.selectAudioSetup(256, "HDMI"); }),
                ElementsAre("audio.setAudioDeviceSetup(HDMI,256,48000)"));
}

// With a device connected, going to the background does nothing, so the following return has
// nothing to undo. Without one, the callback is removed before the audio device is closed and
// added again before it restarts. A second return to the foreground is ignored because the first
// already ended the background state.
TEST_F(UserActionHandlerTest, BackgroundOnlyWithoutConnectedDevices)
{
    parts.devices.connected = { std::make_shared<RecordingDevice>(log, "Kit") };
    EXPECT_THAT(run([](auto& h) { h.applicationMoveToBackground(); }), ElementsAre());
    EXPECT_THAT(run([](auto& h) { h.applicationMoveToForeground(); }), ElementsAre());

    parts.devices.connected.clear();
    EXPECT_THAT(run([](auto& h) { h.applicationMoveToBackground(); }),
                ElementsAre("audio.removeAudioCallback()", "audio.closeAudioDevice()"));
    EXPECT_THAT(run([](auto& h) { h.applicationMoveToForeground(); }),
                ElementsAre("audio.addAudioCallback()", "audio.restartLastAudioDevice()"));
    EXPECT_THAT(run([](auto& h) { h.applicationMoveToForeground(); }), ElementsAre());
}

// The player is given whole lists, logged by their length: one time signature and two tempos. The
// application gets a start message for both lists, then one message for each entry, then an end
// message for both.
TEST_F(UserActionHandlerTest, SongDataReachesTheSenderWithPausesAroundTheLists)
{
    auto& loader = handler->midiFileLoaderListener();
    loader.startSendingMidi();
    loader.addMidiData(0, 1.0, 0.5, 38, 90);
    loader.addTimeSignatures({ { 0.0, 120.0 }, { 4.0, 90.0 } }, { { 0.0, 4, 4 } });
    loader.sentAllMidi();
    EXPECT_THAT(log.entries(), ElementsAre("songPlayer.setTimeSignatures(1)", "songPlayer.setTempos(2)", "pause(50)",
                                           "pause(50)"));
    const std::vector<std::string> expected { "startSendingMidi",           "addMidiData",        "startSendingTimeSignatures",
                                              "startSendingTempos",         "addedTimeSignature", "addedTempo",
                                              "addedTempo",                 "timeSignaturesSent", "temposSent",
                                              "sentAllMidi" };
    ASSERT_TRUE(port.waitFor(expected.size()));
    EXPECT_EQ(port.names(), expected);
    // Index 6 is the second tempo: two messages precede the list starts at 2 and 3, the signature
    // is at 4 and the first tempo at 5.
    EXPECT_EQ(port.messages[6], (Message { "addedTempo", 4.0, 90.0 }));
}

// The incoming channel 1 is replaced by 11, and velocity 127 is scaled to 1. Messages are not
// filtered by kind: a controller event keeps its number 7 where a note keeps its pitch and has no
// note velocity, so it arrives as note 7 at velocity 0.
TEST_F(UserActionHandlerTest, GuideNotesPlayOnChannelElevenAtScaledVelocity)
{
    auto& player = handler->songPlayerListener();
    player.processMidiMessage(juce::MidiMessage::noteOn(1, 42, static_cast<juce::uint8>(127)));
    player.processMidiMessage(juce::MidiMessage::controllerEvent(1, 7, 100));
    EXPECT_THAT(log.entries(), ElementsAre("synth.noteOn(11,42,1)", "synth.noteOn(11,7,0)"));

    player.musicTimeUpdated(1.0, 2.0, 0.0, 0.0);
    ASSERT_TRUE(port.waitFor(1));
    EXPECT_EQ(port.messages[0], (Message { "musicTimeUpdated", 1.0, 2.0, 0.0, 0.0 }));
}

// Six reports yield four messages: the controller and log reports post nothing. The extra 20 ms
// let a message from either show up before the names are compared.
TEST_F(UserActionHandlerTest, SynthesiserReportsBecomeMessages)
{
    auto sensor = std::make_shared<RecordingDevice>(log, "KV1 a", "a:b");
    handler->handleNoteOn("a:b", 10, 38, 64.0f, 2.5);
    handler->handleHoverStateChanged(sensor.get(), 1, 0);
    handler->handleDrumkitLoaded(1.0);
    handler->handleAvailableMidiDevicesUpdated({ sensor });
    handler->handleControllerMessage("a", 1, 21, 3, 0.0);
    handler->handleLogMessage("ignored");
    ASSERT_TRUE(port.waitFor(4));
    tambrix::test::runMainLoopFor(20);
    EXPECT_EQ(port.names(), (std::vector<std::string> { "handleNoteOn", "handleHoverStateChanged", "handleDrumkitLoaded",
                                                        "handleAvailableMidiDevicesUpdated" }));
}
