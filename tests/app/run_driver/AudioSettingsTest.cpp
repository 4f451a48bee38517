/*
 * Checks how AudioModel turns stored settings, reports of devices and buffer sizes, and kit
 * connections into engine calls and drum volume changes. Reports are fed straight into the model,
 * and what it sends is read back from the fake engine's record. Time passes for the model's
 * delayed work only when a test advances the manual scheduler. Where stored values matter at
 * start, they are written before createAudio(), because the model reads them while it is being set
 * up.
 */
#include "EngineRecorder.h"
#include "models/provider/AudioModel.h"
#include "models/provider/VolumeModel.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"

#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

class AudioSettingsTest : public ::testing::Test
{
protected:
    // Runs the event loop briefly before handing the model over, so that work queued during
    // construction is done before a test looks at the calls. The banner callback captures the
    // fixture and only counts.
    std::unique_ptr<AudioModel> createAudio()
    {
        AudioModel::Dependencies dependencies { &settings, &engine.sender, &scheduler, [this] { ++banners; } };
        auto audio = std::make_unique<AudioModel>(std::move(dependencies));
        EngineRecorder::settle();
        return audio;
    }
    std::unique_ptr<VolumeModel> createMixer()
    {
        auto mixer = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
        EngineRecorder::settle();
        return mixer;
    }
    // The (buffer size, device) of every selectAudioSetup call so far.
    static std::vector<std::pair<int, std::string>> setups()
    {
        std::vector<std::pair<int, std::string>> result;
        for (const auto& call : fake_engine::calls())
            if (call.name == "selectAudioSetup")
                result.emplace_back(call.arguments[0].as<int32_t>(), call.arguments[1].as<std::string>());
        return result;
    }

    // Members are built in this order: the settings file needs the home path, and the models
    // receive pointers to the settings, the sender and the scheduler. Models created in a test
    // body are destroyed before these members, so the pointers stay valid for their whole life.
    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    EngineRecorder engine;
    ManualScheduler scheduler;
    int banners = 0;
};

TEST_F(AudioSettingsTest, ReadsItsSettingsAndAsksTheEngineOnceASecondAfterStart)
{
    settings.setInt("selectedAudioPreference", 2);
    settings.setInt("latencyDelay", 35);
    settings.setDouble("drumsVolume", 0.3);
    settings.setBool("drumsMuted", true);
    auto audio = createAudio();
    EXPECT_EQ(audio->selectedEKitPreference(), EKitPreference::usbAudio);
    EXPECT_EQ(audio->latencyDelay(), 35);
    EXPECT_DOUBLE_EQ(audio->savedDrumsVolume(), 0.3);
    EXPECT_TRUE(audio->savedDrumsMuted());
    // Creation alone must not query the engine; the request is due only when the scheduler reaches
    // one second.
    EXPECT_TRUE(EngineRecorder::engineCalls().empty());
    scheduler.advance(1s);
    EXPECT_EQ(EngineRecorder::engineCalls(), std::vector<std::string> { "requestAudioSettings" });
    // Ten more seconds add no call, which shows that the request is made once and not repeated on
    // a timer.
    scheduler.advance(10s);
    EXPECT_EQ(EngineRecorder::engineCalls().size(), 1u);
}

TEST_F(AudioSettingsTest, MissingOrBadSettingsReadAsDefaults)
{
    // 9 matches no preference and the latency is text instead of a number, so both must fall back,
    // to defaultSetting and 20. The drum keys are absent altogether and give 0.5 and not muted.
    settings.setInt("selectedAudioPreference", 9);
    settings.setString("latencyDelay", "fast");
    auto audio = createAudio();
    EXPECT_EQ(audio->selectedEKitPreference(), EKitPreference::defaultSetting);
    EXPECT_EQ(audio->latencyDelay(), 20);
    EXPECT_DOUBLE_EQ(audio->savedDrumsVolume(), 0.5);
    EXPECT_FALSE(audio->savedDrumsMuted());
}

// The device report comes first, then the buffer sizes: the engine hears of a stored choice only once both
// halves are known, and only when something differs.
TEST_F(AudioSettingsTest, StartUpTableOfStoredDeviceAndBufferSize)
{
    struct Row
    {
        const char* name;
        // An empty optional means the key is not written for that row, which differs from storing
        // an empty value.
        std::optional<QString> storedDevice;
        std::optional<int> storedSize;
        // The engine calls expected once both reports are in; empty when the stored choice already
        // matches what the engine reported.
        std::vector<std::pair<int, std::string>> sent;
        std::optional<QString> device;
        int size;
        // Whether the key is still stored after the reports. A stored device or size that the
        // engine does not offer is dropped from the settings, as the last two rows expect.
        bool deviceKeyKept;
        bool sizeKeyKept;
    };
    // In each report the first entry is what the engine uses now and the rest are what it offers.
    // With 256 stored and 512 in use, the pair (256, current device) is sent; with 333 stored,
    // which is not on offer, nothing is sent and 512 stays selected.
    const Row rows[] {
        { "nothing stored", {}, {}, {}, "HDA Intel PCH, ALC892 Analog", 512, false, false },
        { "stored device only", "USB Audio", {}, {}, "USB Audio", 512, true, false },
        { "stored size differs", {}, 256, { { 256, "HDA Intel PCH, ALC892 Analog" } }, "HDA Intel PCH, ALC892 Analog", 256,
            false, true },
        { "both stored", "USB Audio", 1024, { { 1024, "USB Audio" } }, "USB Audio", 1024, true, true },
        { "stored size the engine has", "USB Audio", 512, {}, "USB Audio", 512, true, true },
        { "gone device", "Old Card", {}, {}, "HDA Intel PCH, ALC892 Analog", 512, false, false },
        { "size not offered", {}, 333, {}, "HDA Intel PCH, ALC892 Analog", 512, false, false },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        // The rows share one settings file, so a key kept by one row would otherwise count as
        // stored in the next.
        settings.clear();
        if (row.storedDevice)
            settings.setString("audioOutputDevice", *row.storedDevice);
        if (row.storedSize)
            settings.setInt("bufferSize", *row.storedSize);
        auto audio = createAudio();
        // Empties the fake engine's record, so that setups() below sees the calls of this row
        // alone.
        EngineRecorder::clearEngineCalls();
        audio->updateAudioDevices({ "HDA Intel PCH, ALC892 Analog", "HDA Intel PCH, ALC892 Analog", "USB Audio",
            "USB Audio" });
        // The device is known here but the buffer size is not, so even a stored choice has to
        // wait.
        EXPECT_TRUE(setups().empty());
        audio->updateBufferSizes({ 512, 256, 512, 1024 });
        EXPECT_EQ(setups(), row.sent);
        EXPECT_EQ(audio->selectedOutputDevice(), row.device);
        EXPECT_EQ(audio->selectedBufferSize(), row.size);
        // The current device appears twice in the report, once as current and once as offered, and
        // must be listed once. The sizes are also sorted: 512, 256, 512, 1024 becomes 256, 512,
        // 1024.
        EXPECT_EQ(audio->outputDevices(), QStringList({ "HDA Intel PCH, ALC892 Analog", "USB Audio" }));
        EXPECT_EQ(audio->bufferSizes(), (QList<int> { 256, 512, 1024 }));
        EXPECT_EQ(settings.contains("audioOutputDevice"), row.deviceKeyKept);
        EXPECT_EQ(settings.contains("bufferSize"), row.sizeKeyKept);
    }
}

TEST_F(AudioSettingsTest, EmptyReportsChangeNothingAndChoicesStoreAndSendOnceBothHalvesAreKnown)
{
    auto audio = createAudio();
    int notifications = 0;
    QObject::connect(audio.get(), &AudioModel::changed, [&] { ++notifications; });
    // An empty report has no current entry to take over, so it must neither notify nor select
    // anything.
    audio->updateAudioDevices({});
    audio->updateBufferSizes({});
    EXPECT_EQ(notifications, 0);
    EXPECT_FALSE(audio->selectedOutputDevice());

    audio->selectAudioOutputDevice("USB Audio"); // no buffer size yet: stored, not sent, nobody told
    EXPECT_EQ(settings.getString("audioOutputDevice"), "USB Audio");
    // Under the default preference a choice goes to the ordinary device key; the separate
    // preference key is used under a module preference.
    EXPECT_FALSE(settings.contains("audioOutputDevicePreference"));
    EXPECT_EQ(notifications, 0);
    // This supplies the missing half, so the earlier device and the new size go out together in
    // one call, with one notification.
    audio->selectBufferSize(128);
    EXPECT_EQ(setups(), (std::vector<std::pair<int, std::string>> { { 128, "USB Audio" } }));
    EXPECT_EQ(settings.getInt("bufferSize"), 128);
    EXPECT_EQ(notifications, 1);

    audio->updateLatencyDelay(42);
    EXPECT_EQ(settings.getInt("latencyDelay"), 42);
    EXPECT_EQ(audio->latencyDelay(), 42);
}

TEST_F(AudioSettingsTest, UnderUsbAudioAKitSilencesTheDrumsAndItsDisconnectRestoresThem)
{
    settings.setDouble("drumsVolume", 0.35);
    auto mixer = createMixer();
    auto audio = createAudio();
    audio->selectEKitPreference(EKitPreference::usbAudio, *mixer); // saves 0.35, not muted
    EXPECT_EQ(settings.getInt("selectedAudioPreference"), 2);
    EngineRecorder::clearEngineCalls();

    audio->drumKitConnected(mixer.get());
    EXPECT_EQ(banners, 1);
    EXPECT_DOUBLE_EQ(mixer->drumsVolume(), 0);
    EXPECT_TRUE(mixer->drumsMuted());
    EXPECT_EQ(settings.getDouble("drumsVolume"), 0.0);
    EXPECT_EQ(settings.getBool("drumsMuted"), true);
    // Silencing takes two steps, volume to 0 and then mute, and each sends a gain for channel 3.
    EXPECT_EQ(EngineRecorder::gains(), (std::vector<std::pair<int, double>> { { 3, 0.0 }, { 3, 0.0 } }));
    // Clearing the engine calls does not clear the analytics events, so only the latest one is
    // compared.
    EXPECT_EQ(engine.analytics->events.back(), "drum_volume_changed");

    audio->drumKitDisconnected(mixer.get());
    EXPECT_EQ(banners, 2);
    EXPECT_DOUBLE_EQ(mixer->drumsVolume(), 0.35);
    EXPECT_FALSE(mixer->drumsMuted());
    // The gain is twice the volume, so the restored 0.35 is sent as 0.7.
    EXPECT_EQ(EngineRecorder::gains().back(), (std::pair<int, double>(3, 0.7)));

    // Without a mixer the banner still shows.
    audio->drumKitConnected(nullptr);
    EXPECT_EQ(banners, 3);
}

TEST_F(AudioSettingsTest, KitEventsByPreference)
{
    struct Row
    {
        EKitPreference preference;
        int banners;
        bool silenced;
    };
    // The default preference ignores a kit entirely. defaultBluetooth shows the banner but leaves
    // the drums audible, while the other three also mute them.
    const Row rows[] {
        { EKitPreference::defaultSetting, 0, false },
        { EKitPreference::defaultBluetooth, 1, false },
        { EKitPreference::usbAudio, 1, true },
        { EKitPreference::bluetoothModule, 1, true },
        { EKitPreference::audioCable, 1, true },
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(static_cast<int>(row.preference));
        // Also removes the muted flag that a silenced kit stores; otherwise the next row's mixer
        // would start out muted.
        settings.clear();
        settings.setInt("selectedAudioPreference", static_cast<int>(row.preference));
        auto mixer = createMixer();
        auto audio = createAudio();
        // The counter belongs to the fixture and would carry over from the row before.
        banners = 0;
        audio->drumKitConnected(mixer.get());
        EXPECT_EQ(banners, row.banners);
        EXPECT_EQ(mixer->drumsMuted(), row.silenced);
    }
}

TEST_F(AudioSettingsTest, LeavingAModulePreferenceRestoresOnlyWhenGoingBackToTheDefault)
{
    auto mixer = createMixer();
    auto audio = createAudio();
    // 0.4 and muted both differ from the defaults of 0.5 and not muted, so a restored value cannot
    // be mistaken for a default.
    mixer->updateVolume(VolumeType::drums, 0.4);
    mixer->muteVolume(VolumeType::drums, true);
    audio->selectEKitPreference(EKitPreference::defaultBluetooth, *mixer); // own sound → differs: saves
    EXPECT_DOUBLE_EQ(audio->savedDrumsVolume(), 0.4);
    EXPECT_TRUE(audio->savedDrumsMuted());
    audio->selectEKitPreference(EKitPreference::usbAudio, *mixer); // saves again (same values)
    audio->drumKitConnected(mixer.get());
    // The connected kit has already set the mixer to 0, so saving again at this point would
    // replace the 0.4 that has to come back later.
    audio->selectEKitPreference(EKitPreference::bluetoothModule, *mixer); // module → module: saved kept
    EXPECT_DOUBLE_EQ(audio->savedDrumsVolume(), 0.4);
    EXPECT_DOUBLE_EQ(mixer->drumsVolume(), 0);
    // Going back to the default writes the saved pair into the mixer, including the mute that was
    // on before the kit arrived.
    audio->selectEKitPreference(EKitPreference::defaultSetting, *mixer);
    EXPECT_DOUBLE_EQ(mixer->drumsVolume(), 0.4);
    EXPECT_TRUE(mixer->drumsMuted());
    EXPECT_EQ(settings.getInt("selectedAudioPreference"), 0);
}

TEST_F(AudioSettingsTest, AKitDeviceChosenUnderAModulePreferenceIsTakenWhenTheNextReportOffersIt)
{
    settings.setInt("selectedAudioPreference", 2);
    auto audio = createAudio();
    // Makes the buffer size known, so that only the device half is still open.
    audio->updateBufferSizes({ 512, 512 });
    audio->selectAudioOutputDevice("Kit Module");
    EXPECT_EQ(settings.getString("audioOutputDevicePreference"), "Kit Module");
    audio->drumKitConnected(nullptr);
    EXPECT_EQ(audio->eKitOutputDevice(), "Kit Module");
    EngineRecorder::clearEngineCalls();
    // "Built-in" is in use, but the chosen kit device is now on offer, so the model asks for it
    // with the current size of 512.
    audio->updateAudioDevices({ "Built-in", "Built-in", "Kit Module" });
    EXPECT_EQ(setups(), (std::vector<std::pair<int, std::string>> { { 512, "Kit Module" } }));
    audio->updateAudioDevices({ "Built-in", "Built-in" }); // gone: its preference key is forgotten
    EXPECT_FALSE(settings.contains("audioOutputDevicePreference"));
}

TEST(EKitPreferenceContentTest, KeysNumberThePreferencesFromOne)
{
    // The number in the key is one more than the stored value: defaultSetting is stored as 0 and
    // gives 1.
    EXPECT_EQ(EKitPreferenceContent::key(EKitPreference::defaultSetting), "audio-setup-1");
    EXPECT_EQ(EKitPreferenceContent::key(EKitPreference::audioCable), "audio-setup-5");
}
