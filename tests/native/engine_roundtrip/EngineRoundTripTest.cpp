/*
 * Runs the application's side and the engine's side together in one process, with recorded engine
 * parts and an in-process messenger. Calls made on the bridge's sender before the main loop has
 * run are held until the engine is set up, then replayed into the parts, where the shared log
 * shows their order.
 */
#include "InProcessMessenger.h"
#include "Interop/EngineBridge.h"
#include "NativeTestSupport.h"
#include "PortRegistry.h"
#include "RecordingEngineParts.h"
#include "services/TambrixInterop.h"
#include "utils/SettingsStore.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace {
// An empty instrument list, which reaches the sample loader as "loadInstruments([])".
QCoro::Task<QString> noInstruments() { co_return QStringLiteral("[]"); }
} // namespace

// The application's bridge finds the program's real exports, sets the engine up and its held calls reach
// the engine's parts in the order they were made.
TEST(EngineRoundTrip, TheApplicationsHeldCallsReachTheEngineInOrder)
{
    EngineCallLog log;
    // Has to be set before the bridge is created, so that the engine is built from recording parts
    // that write into this log.
    EngineBridge::instance().setPartsFactory([&] { return std::make_unique<RecordingEngineParts>(log); });

    QTemporaryDir folder;
    SettingsStore settings(folder.path() + "/settings.ini");
    tambrix::InProcessMessenger messenger;
    TambrixInterop::Environment environment;
    environment.nativeApi = tambrix::PortRegistry::api();
    environment.messenger = &messenger.applicationSide();
    environment.settings = &settings;
    environment.instrumentList = &noInstruments;
    TambrixInterop bridge(environment);

    ASSERT_TRUE(bridge.nativeMessagingStarted());
    for (const auto item : allInteropSenderItems())
        EXPECT_TRUE(bridge.sender().isBound(item)) << interopSenderItemName(item);

    auto& sender = bridge.sender();
    sender.setVolume(3, 0.5);
    sender.playNote(38);
    // The first track is absent and arrives as empty data, hence "loadMusicFiles(,inst)".
    sender.sendMusicFiles(std::nullopt, QByteArray("inst"), true);
    sender.setupDrumKitWithDevice("{\"kit\":1}", "a:1");

    // The engine's construction ends with its change listener; the replayed calls follow.
    const auto afterConstruction = [&] {
        auto entries = log.entries();
        const auto last = std::find(entries.begin(), entries.end(), "audio.addChangeListener()");
        // Until the last construction call is logged the result is empty, so the wait below cannot
        // be satisfied by construction calls.
        return last == entries.end() ? std::vector<std::string> {} : std::vector<std::string>(last + 1, entries.end());
    };
    // Seven calls: two for the instruments the bridge loads by itself, one each for the gain, the
    // note and the kit, and two for the music files.
    ASSERT_TRUE(tambrix::test::runMainLoopUntil([&] { return afterConstruction().size() >= 7; }));
    EXPECT_TRUE(sender.initialized());
    EXPECT_THAT(afterConstruction(),
                ElementsAre("synth.clearSounds()", "sampleLoader.loadInstruments([])", "synth.setGainMaster(0.5)",
                            "synth.noteOn(-10,38,0.7)", "songPlayer.setTutorial(true)",
                            "songPlayer.loadMusicFiles(,inst)", "configurator.setupDrumKit({\"kit\":1},a:1)"));
}
