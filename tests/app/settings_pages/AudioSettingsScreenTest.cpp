// The audio settings pages offscreen over the real audio model and mixer on the fake engine: the texts built
// from numbers, the device list as the engine posts it through the real receiver, the buffer choice, the
// set-up section that follows the connected kit, and the wired set-up's pages.
#include "LayoutCheck.h"
#include "PagesFixture.h"

#include "EngineRecorder.h"
#include "models/provider/AudioModel.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/VolumeModel.h"
#include "screens/settings/AudioSettingsScreen.h"
#include "screens/settings/AudioSettingsScreen2.h"
#include "utils/navigation/HeroController.h"
#include "utils/navigation/HeroTransition.h"
#include "screens/settings/AudioSettingsScreen3.h"
#include "screens/settings/AudioSettingsTexts.h"
#include "screens/settings/VolumeSettingsScreen.h"
#include "services/TambrixInteropReceiver.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/TutorialDialog.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixPicker.h"
#include "widgets/elements/TambrixSlider.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/playalong/VolumeSettingsWidget.h"
#include "widgets/settings/AudioSettingImage.h"
#include "widgets/settings/AudioSettingsTitle.h"

#include "AppLocalizationsEn.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace std::chrono_literals;

TEST(AudioSettingsTexts, BufferEntriesAndLatencyLabels)
{
    const AppLocalizationsEn texts;
    // The times are the size divided by 44.1, cut off after two decimals and not rounded: 1024 /
    // 44.1 is 23.2199 and gives 23.21, and 512 / 44.1 is 11.6099 and gives 11.6. Entries other
    // than the default end in a space, which has to be matched when an entry is looked up by its
    // text.
    const std::pair<int, const char*> buffers[] = {
        { 64, "64 Samples (1.45 ms) " },
        { 256, "256 Samples (5.8 ms) " },
        { 441, "441 Samples (10.0 ms) " },
        { 512, "512 Samples (11.6 ms) Default" },
        { 1024, "1024 Samples (23.21 ms) " },
    };
    for (const auto& [size, text] : buffers)
        EXPECT_EQ(AudioSettingsTexts::bufferSizeEntry(size, texts), QString::fromUtf8(text)) << size;

    // A narrow no-break space stands in for each digit missing from three, so the label keeps
    // about the same width while the slider moves: 5 gets two, 42 gets one, 100 none.
    const QString narrow(QChar(0x202F));
    const std::pair<int, QString> latencies[] = {
        { 0, narrow + narrow + "0 ms" },
        { 5, narrow + narrow + "5 ms" },
        { 42, narrow + "42 ms" },
        { 100, "100 ms" },
    };
    for (const auto& [ms, text] : latencies)
        EXPECT_EQ(AudioSettingsTexts::latencyLabel(ms), text) << ms;

    // The way back from text to size looks among the sizes offered, so an entry whose size is not
    // on the list gives nothing, however well formed it is.
    EXPECT_EQ(AudioSettingsTexts::sizeForEntry("256 Samples (5.8 ms) ", { 64, 256 }, texts), 256);
    EXPECT_EQ(AudioSettingsTexts::sizeForEntry("256 Samples (5.8 ms) ", { 64, 512 }, texts), std::nullopt);
}

namespace {

// The connected inputs as the page reads them: only whether a kit is there.
class KitSwitch : public SensorsTarget
{
public:
    QCoro::Task<> deviceUpdated(const QString&, DrumKitTarget*, UserModel*, AssignmentTarget*, NotesTarget*, PositionTarget*,
                                ElectronicDrumKitTarget*, VolumeTarget*) override
    {
        // Makes the function a coroutine that finishes at once, so a caller can await it although
        // nothing is done.
        co_return;
    }
    void cleared(VolumeTarget*) override {}
    bool isEmpty() const override { return !kit; }
    ConnectedSensors connectedSensors() const override { return {}; }
    bool electronicDrumKitConnected() const override { return kit; }

    void connectKit(bool connected)
    {
        // Set before the signal goes out, because a directly connected listener reads the state
        // while the signal is being emitted.
        kit = connected;
        emit changed();
    }

private:
    bool kit = false;
};

// Picks the set-up calls out of everything the fake engine has recorded, as pairs of buffer size
// and device name in the order they were made. Earlier calls are included unless the engine was
// reset first.
std::vector<std::pair<int, std::string>> setups()
{
    std::vector<std::pair<int, std::string>> result;
    for (const auto& call : fake_engine::calls())
        if (call.name == "selectAudioSetup")
            result.emplace_back(call.arguments[0].as<int32_t>(), call.arguments[1].as<std::string>());
    return result;
}

} // namespace

// Puts the real audio and volume models on the fake engine and makes them available through
// Providers, as the pages expect. Data comes in through postEngineLists and connectKit, choices go
// out through the widgets, and the tests read the models, the recorded engine calls and the page
// on top.
class AudioSettingsScreenTest : public PagesFixture
{
protected:
    void SetUp() override
    {
        PagesFixture::SetUp();
        auto audioModel = std::make_unique<AudioModel>(AudioModel::Dependencies { &settings, &engine.sender, &scheduler, [] {} });
        // Providers takes over ownership further down, so the plain pointers the tests use are
        // fetched before the moves empty the local ones.
        audio = audioModel.get();
        auto mixerModel = std::make_unique<VolumeModel>(VolumeModel::Dependencies { &settings, &engine.sender, &scheduler });
        mixer = mixerModel.get();
        // Lets what the models start on construction finish before a page or a test looks at them.
        EngineRecorder::settle();
        auto providers = std::make_unique<Providers>();
        providers->provideAs<VolumeTarget>(std::move(mixerModel));
        providers->provideAs<AudioTarget>(std::move(audioModel));
        Providers::install(std::move(providers));
        NavigatorKeys::applicationKey() = navigator;
    }

    void TearDown() override
    {
        // The base part comes first, while the providers are still installed. The two model
        // pointers must not be used after they are withdrawn.
        PagesFixture::TearDown();
        Providers::install(nullptr);
    }

    // What the engine posts for the silent output beside a card whose ALSA name holds a comma.
    void postEngineLists()
    {
        TambrixInteropReceiver receiver([] {});
        using Array = tambrix::NativeValue::Array;
        // The first item is the device in use and the rest is the list. A comma followed by a
        // space belongs to a name, a bare one separates, so this gives "HDA Intel PCH, ALC892
        // Analog" and "Silent output".
        receiver.handleNativeMessage(tambrix::NativeValue(Array { "sendAudioOutputDevices",
                                                                  "Silent output,HDA Intel PCH, ALC892 Analog,Silent output" }));
        // Built the same way: 512 is the size in use, and the five numbers after it are the
        // choices.
        receiver.handleNativeMessage(tambrix::NativeValue(Array { "sendBufferSizes", "512,64,128,256,512,1024" }));
        EngineRecorder::settle();
    }

    void openPage()
    {
        screen = new AudioSettingsScreen({ audio, mixer, &sensors });
        navigator->push(new PageRoute(screen));
        advance(400);
    }

    static void choose(TambrixPicker* picker, const QString& entry)
    {
        // Compares the data stored with the action, not the text it displays, and triggers the
        // first match as a pick from the menu would, without opening it. An entry that is not
        // there is reported as a failure, so a misspelt text cannot pass unnoticed.
        for (QAction* action : picker->entryMenu()->actions())
            if (action->data().toString() == entry)
                return action->trigger();
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }

    void tapTile(EKitPreference preference)
    {
        // Looked up by preference, so the test does not depend on the order of the tiles. A
        // missing tile ends this helper only, and the calling test goes on.
        AudioSettingImage* tile = screen->setupTile(preference);
        ASSERT_NE(tile, nullptr);
        QTest::mouseClick(tile, Qt::LeftButton);
        advance(600);
    }

    // The order is needed: the settings file's path comes from home, which must exist first and go
    // last.
    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    EngineRecorder engine;
    KitSwitch sensors;
    AudioModel* audio = nullptr;
    VolumeModel* mixer = nullptr;
    AudioSettingsScreen* screen = nullptr;
};

TEST_F(AudioSettingsScreenTest, DeviceNamesWithCommasArriveWholeAndABufferChoiceReachesTheEngine)
{
    openPage();
    // Before the engine has posted anything, both pickers show their prompts.
    EXPECT_EQ(screen->devicePicker()->text(), "Select Audio Device");
    EXPECT_EQ(screen->bufferPicker()->text(), "Select Buffer Size");
    EXPECT_TRUE(screen->bufferPicker()->entries().isEmpty());

    postEngineLists();
    EXPECT_EQ(screen->devicePicker()->entries(), (QStringList { "HDA Intel PCH, ALC892 Analog", "Silent output" }));
    EXPECT_EQ(screen->devicePicker()->text(), "Silent output");
    EXPECT_EQ(screen->bufferPicker()->text(), "512 Samples");
    ASSERT_EQ(screen->bufferPicker()->entries().size(), 5);
    EXPECT_EQ(screen->bufferPicker()->entries()[3], "512 Samples (11.6 ms) Default");

    // Forgets the calls made so far, so the list below holds just what the choice caused.
    fake_engine::reset();
    choose(screen->bufferPicker(), "256 Samples (5.8 ms) ");
    EngineRecorder::settle();
    // Size and device travel in one call, so choosing a buffer has to send the current device
    // along unchanged.
    EXPECT_EQ(setups(), (std::vector<std::pair<int, std::string>> { { 256, "Silent output" } }));
    EXPECT_EQ(screen->bufferPicker()->text(), "256 Samples");
}

TEST_F(AudioSettingsScreenTest, TheLatencySliderStoresWholeMillisecondsAndShowsThem)
{
    openPage();
    // Nothing is stored yet, so this is the starting value of 20, padded by one space for its two
    // digits.
    EXPECT_EQ(screen->latencyText()->text(), QString(QChar(0x202F)) + "20 ms");
    TambrixSlider* slider = screen->latencySlider();
    const QRectF track = slider->trackRect();
    // A click lands on a whole pixel, so the exact position is not known beforehand and the
    // expected number is worked out from the slider's own value. It is cut off, not rounded: 0.426
    // would give 42, not 43.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPointF(track.left() + track.width() * 0.426, track.center().y()).toPoint());
    EXPECT_EQ(audio->latencyDelay(), int(std::trunc(slider->value() * 100)));
    EXPECT_EQ(settings.getInt(AudioModel::latencyKey), audio->latencyDelay());
    EXPECT_EQ(screen->latencyText()->text(), AudioSettingsTexts::latencyLabel(audio->latencyDelay()));
}

TEST_F(AudioSettingsScreenTest, AKitConnectingAddsTheSetUpsAndAWiredSetUpLeadsThroughItsPages)
{
    // Here the lists arrive before the page is opened, so the page has to take them from the model
    // and cannot wait for a change.
    postEngineLists();
    openPage();
    EXPECT_FALSE(screen->setupSection()->isVisible());
    sensors.connectKit(true);
    QApplication::processEvents();
    EXPECT_TRUE(screen->setupSection()->isVisible());
    EXPECT_TRUE(screen->setupTile(EKitPreference::defaultSetting)->isSelected());
    EXPECT_TRUE(screen->setupTile(EKitPreference::defaultSetting)->isRecommended());
    screenshot(QStringLiteral("audio-settings-setups"));

    tapTile(EKitPreference::defaultBluetooth); // the application's own sound: no further page
    EXPECT_EQ(topPage(), screen);
    EXPECT_EQ(audio->selectedEKitPreference(), EKitPreference::defaultBluetooth);
    EXPECT_TRUE(screen->setupTile(EKitPreference::defaultBluetooth)->isSelected());

    tapTile(EKitPreference::usbAudio);
    auto* second = qobject_cast<AudioSettingsScreen2*>(topPage());
    // The cast gives null for a page of another type, so this also catches a tap that opened
    // nothing and left the first page on top.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->preference(), EKitPreference::usbAudio);
    EXPECT_EQ(audio->selectedEKitPreference(), EKitPreference::usbAudio); // chosen without waiting for the page
    EXPECT_EQ(second->devicePicker()->entries().size(), 2);
    EXPECT_EQ(second->findChild<PageScaffold*>()->titleLabel()->text(), "Option 3");
    screenshot(QStringLiteral("audio-settings-page-2"));

    QTest::mouseClick(second->bottomBar()->mainButton(), Qt::LeftButton);
    advance(600);
    auto* third = qobject_cast<AudioSettingsScreen3*>(topPage());
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->mixer()->highlightsDrums());
    screenshot(QStringLiteral("audio-settings-page-3"));
    QTest::mouseClick(third->bottomBar()->mainButton(), Qt::LeftButton);
    // One press leaves both wired pages: the second was not closed before, yet the first page must
    // now be on top.
    advance(800);
    EXPECT_EQ(topPage(), screen);
}

TEST_F(AudioSettingsScreenTest, TheChosenSetUpsTileFliesOntoTheNextPage)
{
    sensors.connectKit(true);
    openPage();
    AudioSettingImage* tile = screen->setupTile(EKitPreference::usbAudio);
    QTest::mouseClick(tile, Qt::LeftButton);
    // Events are handled but the scheduler is not advanced, so the flight has begun and is still
    // under way when it is examined.
    QApplication::processEvents();
    auto* second = qobject_cast<AudioSettingsScreen2*>(topPage());
    ASSERT_NE(second, nullptr);
    const std::vector<HeroTransition*> flights = HeroController::flightsOf(*navigator);
    ASSERT_EQ(flights.size(), 1u) << "only the chosen set-up is on both pages";
    // The flight must start at the very tile that was tapped and end at the image on the new page.
    EXPECT_EQ(flights[0]->source().owner, tile);
    EXPECT_EQ(flights[0]->destination().owner, second->findChild<AudioSettingImage*>());
    advance(800);
    // A finished flight has to be removed, or the next count would include it.
    EXPECT_TRUE(HeroController::flightsOf(*navigator).empty());

    QTest::mouseClick(second->bottomBar()->mainButton(), Qt::LeftButton);
    QApplication::processEvents();
    auto* third = qobject_cast<AudioSettingsScreen3*>(topPage());
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(HeroController::flightsOf(*navigator).size(), 1u) << "and on to the third page";
    // Lets the second flight end before the fixture is taken down.
    advance(800);
}

TEST_F(AudioSettingsScreenTest, TheCancelItemOfTheSecondPageReturnsWithTheSetUpSelected)
{
    sensors.connectKit(true);
    openPage();
    tapTile(EKitPreference::audioCable);
    auto* second = qobject_cast<AudioSettingsScreen2*>(topPage());
    ASSERT_NE(second, nullptr);
    // The set-up was already chosen by the tap on its tile, so leaving by the cancel item closes
    // the page and does not undo the choice.
    QTest::mouseClick(second->findChild<PageScaffold*>()->leadingItem(), Qt::LeftButton);
    advance(800);
    EXPECT_EQ(topPage(), screen);
    EXPECT_TRUE(screen->setupTile(EKitPreference::audioCable)->isSelected());
}

TEST_F(AudioSettingsScreenTest, TheInfoBubblePointsAtTheIconOfItsSection)
{
    openPage();
    auto* title = screen->findChild<AudioSettingsTitle*>(QStringLiteral("audioSettingsTitle1"));
    ASSERT_NE(title, nullptr);
    // Taken before the click and in the navigator's coordinates, the same ones the bubble's
    // geometry is compared in.
    const QPoint icon = title->infoIcon()->mapTo(navigator, QPoint(0, 0));
    QTest::mouseClick(title, Qt::LeftButton);
    advance(400);
    auto* bubble = qobject_cast<TutorialDialog*>(topPage());
    ASSERT_NE(bubble, nullptr);
    // The bubble hangs from the icon: with the icon at (200, 100), its top is at 76 and its arrow
    // offset is 195.
    EXPECT_EQ(bubble->geometry().top(), icon.y() - 24);
    EXPECT_EQ(bubble->geometry().width(), 375);
    EXPECT_DOUBLE_EQ(bubble->content().arrowOffset, icon.x() - 5);
    EXPECT_EQ(bubble->content().title, "Buffer Size");
    QTest::mouseClick(bubble->button(), Qt::LeftButton);
    advance(400);
    EXPECT_EQ(topPage(), screen);
}

TEST_F(AudioSettingsScreenTest, TheVolumePageShowsTheMixerWithoutAHighlight)
{
    auto* page = new VolumeSettingsScreen(*mixer);
    navigator->push(new PageRoute(page));
    advance(400);
    // The same mixer widget as on the third audio page, where the drums are highlighted; here they
    // must not be.
    EXPECT_FALSE(page->mixer()->highlightsDrums());
    EXPECT_EQ(page->mixer()->rows().size(), 5u);
    EXPECT_EQ(page->findChild<PageScaffold*>()->titleLabel()->text(), "Volume Settings");
}

// The audio pages in the tab column with the engine's lists in and a kit connected (so the set-ups show), at
// both window sizes and in three languages.
TEST_F(AudioSettingsScreenTest, EveryAudioPageFitsTheColumn)
{
    postEngineLists();
    sensors.connectKit(true);
    // A small set of pointers that the builders below copy, so the pages they make share the
    // fixture's models. The second and third pages are built directly for the USB set-up, without
    // tapping through the first.
    const AudioSettingsScreen::Models models { audio, mixer, &sensors };
    const auto rest = [this] { advance(400); };
    tambrix::test::checkLayouts({
        { "audio-settings", [models](QWidget* host) { return new AudioSettingsScreen(models, host); }, rest, true },
        { "audio-settings-2",
            [models](QWidget* host) { return new AudioSettingsScreen2(EKitPreference::usbAudio, models, host); }, rest, true },
        { "audio-settings-3",
            [models](QWidget* host) { return new AudioSettingsScreen3(EKitPreference::usbAudio, models, host); }, rest, true },
        { "volume-settings", [this](QWidget* host) { return new VolumeSettingsScreen(*mixer, host); }, rest, true },
    });
}
