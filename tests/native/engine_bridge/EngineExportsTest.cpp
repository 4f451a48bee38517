/*
 * Calls the exported engine functions as the application would and compares what reaches the
 * engine parts with one ordered call log. The order of set-up matters: the parts factory is
 * replaced first, then the API table is handed over, then the message port, and the engine is
 * built once the main loop runs. Calls from before that point must leave no trace. Later calls are
 * queued, run in calling order, and may answer through the port.
 */
#include "Interop/EngineBridge.h"
#include "RecordingEngineParts.h"
#include "RecordingPort.h"
#include "Interop/TambrixExports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::Not;

namespace {

// What the application hands over: heap copies that the engine frees.
char* heapText(const char* text) { return strdup(text); }

// Copies the characters without a terminating zero, so the caller has to pass the matching size to
// the export as well.
const uint8_t* heapBytes(const char* bytes)
{
    const size_t size = std::strlen(bytes);
    auto* copy = static_cast<uint8_t*>(std::malloc(size));
    std::memcpy(copy, bytes, size);
    return copy;
}

} // namespace

// The bridge is process-wide and is set up once, so its whole life is one test.
TEST(EngineExports, CallsBeforeSetUpAreLostAndLaterOnesRunInCallingOrderAPlayedNoteAtOnceWhenNothingWaits)
{
    EngineCallLog log;
    RecordingEngineParts* parts = nullptr;
    // The bridge takes ownership of the parts, while the raw pointer lets the test reach them. It
    // stays null until the factory runs, which the check after set-up relies on.
    EngineBridge::instance().setPartsFactory([&] {
        auto made = std::make_unique<RecordingEngineParts>(log);
        parts = made.get();
        return made;
    });

    // Nothing exists yet: every call returns at once and is lost for good.
    playNote(38);
    loadInstruments(heapText("[\"lost\"]"));
    setVolume(3, 0.25);
    requestSensors();
    startBluetoothDiscovery();
    disconnectToWindowsBluetoothSensor();

    // A copy of the valid table with just the major version changed, so the refusal can have no
    // other cause. Refusal returns -1 and acceptance 0.
    TambrixNativeApi otherVersion = *tambrix::PortRegistry::api();
    otherVersion.major = TAMBRIX_NATIVE_API_MAJOR + 1;
    EXPECT_EQ(InitializeEngineApi(&otherVersion), -1);
    EXPECT_EQ(InitializeEngineApi(nullptr), -1);
    EXPECT_EQ(InitializeEngineApi(const_cast<TambrixNativeApi*>(tambrix::PortRegistry::api())), 0);

    RecordingPort port;
    SetEngineMessagePort(port.port.id());
    playNote(40); // the engine is built later on the main loop: still lost
    EXPECT_FALSE(EngineBridge::instance().isSetUp());

    ASSERT_TRUE(port.waitFor(1));
    EXPECT_EQ(port.names().front(), "setupComplete");
    ASSERT_NE(parts, nullptr);
    EXPECT_TRUE(EngineBridge::instance().isSetUp());
    EXPECT_THAT(log.entries(), Not(Contains("synth.noteOn(-10,38,0.7)")));
    EXPECT_THAT(log.entries(), Not(Contains("synth.noteOn(-10,40,0.7)")));
    EXPECT_THAT(log.entries(), Not(Contains("synth.setGainMaster(0.25)")));
    EXPECT_THAT(log.entries(), Not(Contains("sampleLoader.loadInstruments([\"lost\"])")));

    // The sensor starts as a foot sensor and has the address that setSensorPlacement uses below,
    // so placement 2 has a visible effect: the role changes to false.
    auto sensor = std::make_shared<RecordingDevice>(log, "KV1 a", "a:1");
    sensor->foot = true;
    parts->devices.connected = { sensor };
    // Drops what set-up logged and posted, so the comparisons below cover the following calls
    // alone.
    log.clear();
    port.messages.clear();

    setVolume(3, 0.5);
    playSong();
    // A played pad waits for the work posted before it: the volume change reaches the synthesiser first.
    playNote(75);
    // The main loop has not run since these calls, so their work is still queued and the log must
    // be empty.
    EXPECT_TRUE(log.entries().empty());
    setSensorPlacement(2, heapText("a:1"));
    sendMusicFiles(heapBytes("v"), 1, heapBytes("i"), 1, 2);
    // A missing vocal track is accepted and logged as empty text. The last argument picks the
    // mode: 1 gives setTutorial(true), while the 2 above gives setTutorial(false).
    sendMusicFiles(nullptr, 0, heapBytes("i"), 1, 1);
    setupDrumKit(heapText("{\"kit\":1}"));
    setupDrumKitWithDevice(heapText("{}"), heapText("a:1"));
    sendMidiFile(heapBytes("MThd"), 4);

    // Refused at the export, never read; what they handed over is released.
    setupDrumKit(nullptr);
    // One null argument refuses the whole call, even though the other one is valid.
    setupDrumKitWithDevice(heapText("{}"), nullptr);
    sendMidiFile(nullptr, 10);
    // A negative size is refused although the pointer is valid.
    sendMidiFile(heapBytes("MThd"), -1);
    sendMusicFiles(nullptr, 3, nullptr, 0, 0);
    startFota(nullptr, 5, 1, 1);
    loadInstruments(nullptr);
    selectAudioSetup(256, nullptr);

    sendDrumKitAssignment(heapText("[]"));
    // The numbers all differ, so two swapped arguments would show in the log.
    setDrumKitPad(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, true);
    setPedalPlayingStyle(true, 1, 2, 3);
    setPedalDrumkitRole(3, 4);
    stopSongWithFadeOut(100);
    startTutorialCrossFade();
    setSongPosition(12.5);
    setPlaybackSpeed(0.75);
    setSongSection(0, 0);
    stopRequestingDevices(); // a device is connected: nothing to report
    sendSessionRequest(heapBytes("s"), 1);
    startFota(heapBytes("img"), 3, 1, 2);
    selectAudioSetup(256, heapText("HDMI"));
    loadInstruments(heapText("[]"));
    requestAudioSettings(); // no open device: nothing to report
    connectToBluetoothSensor();
    stopBluetoothDiscovery();
    sendMessage(nullptr, 0);

    // One call can give several entries. Starting the song registers two audio callbacks, plays,
    // then sets both track volumes to 1; the fade-out removes the two callbacks again. Loading
    // instruments clears the old sounds first. Refused calls have no entry, and neither do the two
    // Bluetooth calls near the end.
    const std::vector<std::string> expected {
        "synth.setGainMaster(0.5)",
        "audio.addAudioCallback()",
        "audio.addAudioCallback()",
        "songPlayer.playSong()",
        "songPlayer.setVolume(0,1)",
        "songPlayer.setVolume(1,1)",
        "synth.noteOn(-12,75,0.7)",
        "device.setIsFootSensor(KV1 a,false)",
        "device.commitSensorConfig(KV1 a)",
        "songPlayer.setTutorial(false)",
        "songPlayer.loadMusicFiles(v,i)",
        "songPlayer.setTutorial(true)",
        "songPlayer.loadMusicFiles(,i)",
        "configurator.setupDrumKit({\"kit\":1},)",
        "configurator.setupDrumKit({},a:1)",
        "midiLoader.loadMidiFile(MThd)",
        "synth.setKitPartAssignments()",
        "devices.setDrumKitPad(1,2,3,4,5,6,7,8,9,10,11,12,13,true)",
        "devices.setPedalPlayingStyle(true,1,2,3)",
        "devices.setPedalDrumkitRole(3,4)",
        "songPlayer.stopSongWithFadeOut(100)",
        "audio.removeAudioCallback()",
        "audio.removeAudioCallback()",
        "songPlayer.startTutorialCrossFade()",
        "songPlayer.setSongPosition(12.5)",
        "songPlayer.setPlaybackSpeed(0.75)",
        "songPlayer.setSongSection(0,0)",
        "devices.sendSessionRequest(s)",
        "devices.startFota(img,1,2)",
        "audio.setAudioDeviceSetup(HDMI,256,0)",
        "synth.clearSounds()",
        "sampleLoader.loadInstruments([])",
    };
    // The message comes from sendMessage, the last call made, so the work queued before it has run
    // once it arrives.
    ASSERT_TRUE(port.waitFor(1));
    EXPECT_THAT(log.entries(), ElementsAreArray(expected));
    EXPECT_EQ(port.messages.front(), (tambrix::NativeValue::Array { "sendMessage", "Connected to KV1 a" }));
    // Gives a stray second message time to arrive before the count is checked.
    tambrix::test::runMainLoopFor(20);
    EXPECT_EQ(port.messages.size(), 1u);

    // With nothing waiting, a played pad sounds before the call returns.
    log.clear();
    playNote(76);
    EXPECT_EQ(log.entries(), std::vector<std::string> { "synth.noteOn(-12,76,0.7)" });
}
