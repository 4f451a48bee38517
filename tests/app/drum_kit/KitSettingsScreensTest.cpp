// The kit settings pages offscreen: the settings list, the handedness page and the twist gesture page,
// with the apply-to-all question answered by a recording stand-in for the dialog.
#include "DrumKitFixture.h"

#include "LocalizationScope.h"

#include "screens/drum_kit/DrumKitSettingsScreen.h"
#include "screens/drum_kit/HandednessScreen.h"
#include "screens/drum_kit/TwistGestureScreen.h"
#include "services/database/DrumKitDatabaseService.h"
#include "models/provider/SensorsTarget.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/ProfileWidget.h"
#include "widgets/dialogs/DrumKitSettingsDialogHook.h"
#include "widgets/drum_kit/HandednessWidget.h"
#include "widgets/drum_kit/TwistGestureRow.h"
#include "widgets/elements/TambrixSegmentedControl.h"
#include "widgets/elements/TambrixSwitch.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

namespace {

// The listed inputs as the sensors model reports them.
class ListedSensors : public SensorsTarget
{
public:
    // The co_return makes this a coroutine that finishes without doing anything. The test changes
    // the two fields below directly instead of sending device updates.
    QCoro::Task<> deviceUpdated(const QString&, DrumKitTarget*, UserModel*, AssignmentTarget*, NotesTarget*,
        PositionTarget*, ElectronicDrumKitTarget*, VolumeTarget*) override
    {
        co_return;
    }
    void cleared(VolumeTarget*) override {}
    bool isEmpty() const override { return empty; }
    ConnectedSensors connectedSensors() const override { return connected; }

    // Starts as "nothing listed"; a test must clear this before the connected flags can matter.
    bool empty = true;
    ConnectedSensors connected;
};

} // namespace

// Runs the pages in a real navigator on top of a plain base page, so a depth of 1 means that every
// opened page has closed. Scheduler time moves only when step() or until() advances it, which lets
// a test place two clicks at the same simulated moment.
class KitSettingsScreensTest : public DrumKitFixture
{
protected:
    void SetUp() override
    {
        DrumKitFixture::SetUp();
        // Installed before the navigator and the pages exist, so that their timing runs on the
        // scheduler the tests advance by hand.
        Scheduler::setShared(&scheduler);
        // The answer is read when the question is asked, so a test may change answerApplyToAll
        // until it leaves the page. The chosen action runs at once, before the coroutine ends.
        DrumKitSettingsDialogHook::set([this](QWidget*, DrumKitSettingsDialogHook::Action applyToAll,
                                           DrumKitSettingsDialogHook::Action onlyThisKit) -> QCoro::Task<> {
            ++dialogsShown;
            (answerApplyToAll ? applyToAll : onlyThisKit)();
            co_return;
        });
        // Fixes the language before any page is built, since the tests compare visible English
        // texts.
        new LocalizationScope(&window, { "en" });
        window.resize(375, 700);
        navigator = new Navigator(&window);
        navigator->resize(window.size());
        base = new QLabel("kit chooser");
        navigator->push(new PageRoute(base));
        window.show();
        QApplication::processEvents();
    }

    void TearDown() override
    {
        // The window is a member and outlives TearDown, so its child navigator is deleted by hand
        // while the scheduler, the hook and the base fixture's state still exist. Qt removes it
        // from the window's children, so it is not deleted twice.
        delete navigator;
        QApplication::processEvents();
        // The hook holds a lambda that captured this test object; left in place, it would point to
        // a destroyed object in the next test.
        DrumKitSettingsDialogHook::set({});
        Scheduler::setShared(nullptr);
        DrumKitFixture::TearDown();
    }

    // Pushes the page from the base page's context and runs the slide to its end, so clicks reach
    // a page at rest. The pointer comes back with its own type for access to the page's parts.
    template <typename Screen>
    Screen* open(Screen* screen)
    {
        static_cast<void>(TambrixNavigator::push(base, screen));
        step(PageRoute::slideMs + 50);
        return screen;
    }

    // Advances simulated time in slices of 10 ms and handles Qt events after each, so work queued
    // by one slice runs before the next. The total rounds up: 55 gives six slices, or 60 ms. It
    // does not wait in real time.
    void step(int milliseconds)
    {
        for (int passed = 0; passed < milliseconds; passed += 10)
        {
            scheduler.advance(std::chrono::milliseconds(10));
            QApplication::processEvents();
        }
    }

    // Runs the event loop and the scheduler until the condition holds (network answers arrive meanwhile).
    bool until(const std::function<bool()>& condition)
    {
        // The limit is 10 seconds of real time, while each pass adds 10 ms of simulated time
        // however long it took. Simulated timers can therefore run far ahead of the clock. On a
        // timeout the result is false, so callers wrap the call in ASSERT_TRUE.
        QElapsedTimer timer;
        timer.start();
        while (!condition() && timer.elapsed() < 10000)
        {
            QApplication::processEvents(QEventLoop::AllEvents, 10);
            scheduler.advance(std::chrono::milliseconds(10));
        }
        return condition();
    }

    // Sends a click to the middle of one entry without advancing the scheduler, so two calls in a
    // row happen at the same simulated time.
    void clickEntry(TambrixSegmentedControl* control, int entry)
    {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->entryRect(entry).center());
    }

    void screenshot(QWidget* page, const QString& name)
    {
        // The folder is relative to the working directory. A picture that can't be written fails
        // the test.
        QDir().mkpath("artefacts");
        EXPECT_TRUE(page->grab().save("artefacts/" + name + ".png"));
    }

    // Reads the flags back from the database instead of the model, which shows that a change was
    // stored and not just held in memory.
    std::vector<int> leftHandedFlagsInTheDatabase()
    {
        std::vector<int> flags;
        for (const DrumKit& kit : DrumKitDatabaseService::getDrumKits())
            flags.push_back(kit.leftHanded);
        return flags;
    }

    QWidget window;
    Navigator* navigator = nullptr;
    QLabel* base = nullptr;
    int dialogsShown = 0;
    bool answerApplyToAll = true;
};

TEST_F(KitSettingsScreensTest, TheSettingsPageShowsTheHandednessAndOpensItsPage)
{
    DrumKitModel& kitModel = createModel();
    // Empty sensor kinds mean nothing is listed, which is why the twist gesture row is expected to
    // be null below.
    auto* screen = open(new DrumKitSettingsScreen(kitModel, {}));

    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Settings");
    ASSERT_NE(screen->scaffold()->trailingItem(), nullptr);
    EXPECT_EQ(screen->scaffold()->trailingItem()->text(), "Done");
    EXPECT_EQ(screen->scaffold()->heroTag().toString(), "drum-kit-settings");
    EXPECT_EQ(screen->handednessRow()->labelView()->text(), "Handedness");
    EXPECT_EQ(screen->handednessValue()->text(), "Right-handed");
    EXPECT_TRUE(screen->handednessRow()->hasDisclosure());
    EXPECT_EQ(screen->twistGestureRow(), nullptr);
    screenshot(screen, "drum-kit-settings");

    run(kitModel.applyDrumKitSetting({ { DrumKitSettingType::handedness, true } }, false));
    EXPECT_EQ(screen->handednessValue()->text(), "Left-handed") << "the row follows the model";

    QTest::mouseClick(screen->handednessRow(), Qt::LeftButton);
    step(PageRoute::slideMs + 50);
    // Three levels: the base page, the settings page and the handedness page.
    ASSERT_EQ(navigator->depth(), 3);
    EXPECT_NE(qobject_cast<HandednessScreen*>(navigator->current()->page()), nullptr);

    // "Done" closes the settings page itself.
    navigator->popWithoutAsking();
    step(PageRoute::slideMs + 50);
    // After the pop the settings page is on top again, so a depth of 1 afterwards shows that
    // "Done" closed that page itself.
    QTest::mouseClick(screen->scaffold()->trailingItem(), Qt::LeftButton);
    step(PageRoute::slideMs + 50);
    EXPECT_EQ(navigator->depth(), 1);
}

TEST_F(KitSettingsScreensTest, TheTwistGestureRowNeedsAFirstGenerationSensor)
{
    struct Case
    {
        const char* name;
        ListedSensorKinds sensors;
        bool shown;
    };
    // The row shows for just one of these combinations: something is listed and neither of the
    // other two flags is set. One second-generation sensor is enough to hide it.
    const Case cases[] = {
        { "nothing listed", { false, false, false }, false },
        { "a first-generation sensor", { true, false, false }, true },
        { "a second-generation sensor among them", { true, true, false }, false },
        { "only electronic kits", { true, false, true }, false },
    };
    DrumKitModel& kitModel = createModel();
    for (const Case& c : cases)
    {
        // Built without a parent or navigator and destroyed after each case, since only the
        // presence of the row matters. The page opened below is the one that gets clicked.
        DrumKitSettingsScreen screen(kitModel, c.sensors);
        EXPECT_EQ(screen.twistGestureRow() != nullptr, c.shown) << c.name;
    }

    auto* screen = open(new DrumKitSettingsScreen(kitModel, { true, false, false }));
    ASSERT_NE(screen->twistGestureRow(), nullptr);
    EXPECT_EQ(screen->twistGestureRow()->labelView()->text(), "Twist Gesture");
    screenshot(screen, "drum-kit-settings-twist");
    QTest::mouseClick(screen->twistGestureRow(), Qt::LeftButton);
    step(PageRoute::slideMs + 50);
    EXPECT_NE(qobject_cast<TwistGestureScreen*>(navigator->current()->page()), nullptr);
}

TEST_F(KitSettingsScreensTest, LeftHandedThenApplyToAllMirrorsEveryKitWithOneKitAndOneRequest)
{
    signInThroughTheApplication();
    DrumKitModel& kitModel = createModel();
    auto* screen = open(new HandednessScreen(kitModel));
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Handedness");
    // 299 × 0.75 is 224.25, which becomes 224 whole pixels. The width is 34 less than the 375 of
    // the window.
    EXPECT_EQ(screen->kitArea()->size(), QSize(341, 224)) << "299 × 0.75 of the kit shows without finger pads";
    TambrixSegmentedControl* control = screen->choice()->control();
    EXPECT_EQ(control->selected(), 1) << "right-handed";

    clickEntry(control, 0);
    // No scheduler time passes between the two clicks, so the second falls inside the 500 ms
    // pause. A step() between them could let it through and switch the kit back to right-handed.
    clickEntry(control, 1); // within 500 ms: ignored
    ASSERT_TRUE(until([&] { return screen->changed(); }));
    EXPECT_TRUE(kitModel.leftHanded());
    EXPECT_EQ(control->selected(), 0);
    screenshot(screen, "handedness-left");
    const auto firstPuts = server->requestsTo("PUT", "/drumkits/" + std::to_string(kitModel.selectedDrumKit()->backendId) + "/settings");
    ASSERT_EQ(firstPuts.size(), 1u) << "the second tap changed nothing";
    EXPECT_NE(firstPuts[0]["target"].get<std::string>().find("applyToAll=false"), std::string::npos);

    // Forgets the requests, engine calls and events of the first change, so the counts below cover
    // only what leaving the page causes.
    server->clearJournal();
    forgetEngineCalls();
    analytics->events.clear();
    // Unlike popWithoutAsking(), this lets the page ask its question first. The depth falls to 1
    // once the answer has been dealt with, hence the wait.
    navigator->maybePop(); // the top bar's back item
    ASSERT_TRUE(until([&] { return navigator->depth() == 1; }));

    EXPECT_EQ(dialogsShown, 1);
    const auto events = analytics->named("handedness_changed");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (AnalyticsParameters { { "to", "left" }, { "apply_to_all", "Yes" } }));
    // The parentheses matter: this is five entries of 1, one for each kit, while braces would make
    // the two entries 5 and 1.
    EXPECT_EQ(leftHandedFlagsInTheDatabase(), std::vector<int>(5, 1));
    for (const DrumKit& kit : kitModel.drumKits())
        EXPECT_EQ(kit.leftHanded, 1) << kit.name.toStdString();
    // Five kits change, but the engine is set up once and the server gets a single request, whose
    // applyToAll=true covers the other kits.
    EXPECT_EQ(engineCallNames(), std::vector<std::string> { "setupDrumKit" });
    ASSERT_EQ(server->journal().size(), 1u);
    EXPECT_NE(server->journal()[0]["target"].get<std::string>().find("applyToAll=true"), std::string::npos);
}

TEST_F(KitSettingsScreensTest, LeavingWithoutAChangeAsksNothing)
{
    DrumKitModel& kitModel = createModel();
    open(new HandednessScreen(kitModel));
    navigator->maybePop();
    step(PageRoute::slideMs + 50);
    EXPECT_EQ(navigator->depth(), 1);

    open(new TwistGestureScreen(kitModel));
    navigator->maybePop();
    step(PageRoute::slideMs + 50);
    EXPECT_EQ(navigator->depth(), 1);
    // Checked once at the end, so it covers leaving both pages.
    EXPECT_EQ(dialogsShown, 0);
}

TEST_F(KitSettingsScreensTest, ASnareGestureTurnedOnAndOffStillAsks)
{
    DrumKitModel& kitModel = createModel();
    ASSERT_EQ(kitModel.selectedDrumKit()->useSnareGesture, 1) << "the built-in kit plays rim shots";
    // The built-in kit starts with the gesture on, so it is turned off before the page opens. The
    // on and off clicks below then end at the value the page started with.
    run(kitModel.applyDrumKitSetting({ { DrumKitSettingType::snareGesture, false } }, false));
    auto* screen = open(new TwistGestureScreen(kitModel));
    EXPECT_EQ(screen->scaffold()->titleLabel()->text(), "Twist Gesture");
    EXPECT_EQ(screen->row(0)->titleLabel()->text(), "Hi-Hat");
    EXPECT_EQ(screen->row(1)->descriptionLabel()->text(), "Twist the stick to play a rim shot");
    EXPECT_EQ(screen->row(2)->titleLabel()->text(), "Ride Cymbal");
    TambrixSwitch* snare = screen->row(1)->toggle();
    EXPECT_FALSE(snare->value());

    QTest::mouseClick(snare, Qt::LeftButton);
    // The pause holds for the whole page, not for each switch: a click on another row is dropped
    // as well, and the ride gesture stays 0.
    QTest::mouseClick(screen->row(2)->toggle(), Qt::LeftButton); // within 500 ms: ignored
    ASSERT_TRUE(until([&] { return kitModel.selectedDrumKit()->useSnareGesture == 1; }));
    EXPECT_TRUE(snare->value());
    EXPECT_EQ(kitModel.selectedDrumKit()->useRideGesture, 0);
    // Lets the 500 ms pause run out, otherwise the next click on the snare switch could be
    // ignored.
    step(500);
    screenshot(screen, "twist-gesture-snare-on");
    QTest::mouseClick(snare, Qt::LeftButton);
    ASSERT_TRUE(until([&] { return kitModel.selectedDrumKit()->useSnareGesture == 0; }));
    // The map keeps one entry per setting with its latest value. The entry stays although false is
    // also the value at opening, so the question is still asked on leaving.
    EXPECT_EQ(screen->changes(), (std::map<DrumKitSettingType, bool> { { DrumKitSettingType::snareGesture, false } }));

    answerApplyToAll = false;
    navigator->maybePop();
    ASSERT_TRUE(until([&] { return navigator->depth() == 1; }));
    EXPECT_EQ(dialogsShown, 1);
    const auto events = analytics->named("twist_gesture_changed");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters, (AnalyticsParameters { { "gesture", "use_snare_gesture" }, { "apply_to_all", "No" } }));
}

TEST_F(KitSettingsScreensTest, WithoutAFakeTheDrumKitSettingsDialogAsks)
{
    // Removes the recording hook that SetUp installed, so the app's own dialog opens and
    // dialogsShown plays no part in this test.
    DrumKitSettingsDialogHook::set({});
    DrumKitModel& kitModel = createModel();
    auto* screen = open(new HandednessScreen(kitModel));
    clickEntry(screen->choice()->control(), 0);
    ASSERT_TRUE(until([&] { return screen->changed(); }));

    navigator->maybePop();
    // Gives the dialog simulated time to open before it is looked up by object name under the
    // navigator.
    step(300);
    auto* card = navigator->findChild<QWidget*>("drumKitSettingsDialog");
    ASSERT_NE(card, nullptr);
    QStringList texts;
    for (const QLabel* label : card->findChildren<QLabel*>())
        texts << label->text();
    EXPECT_TRUE(texts.contains("Apply Changes"));
    EXPECT_TRUE(texts.contains("Would you like to apply these changes to all drum kits?"));
    auto* applyToAll = card->findChild<QAbstractButton*>("confirmButton");
    ASSERT_NE(applyToAll, nullptr);
    screenshot(navigator, "drum-kit-settings-dialog");

    // The click has to go all the way through: the page closes, all five kits are stored as
    // left-handed and one event reports "Yes".
    QTest::mouseClick(applyToAll, Qt::LeftButton);
    ASSERT_TRUE(until([&] { return navigator->depth() == 1; }));
    EXPECT_EQ(leftHandedFlagsInTheDatabase(), std::vector<int>(5, 1));
    ASSERT_EQ(analytics->named("handedness_changed").size(), 1u);
    EXPECT_EQ(analytics->named("handedness_changed")[0].parameters.value("apply_to_all").toString(), "Yes");
}

TEST_F(KitSettingsScreensTest, TheListedSensorsComeFromTheSharedSensorsModel)
{
    EXPECT_FALSE(ListedSensorKinds::current().anyListed) << "no shared models yet";

    auto providers = std::make_unique<Providers>();
    auto sensors = std::make_unique<ListedSensors>();
    // Taken before the move, because ownership then passes to the providers. The pointer stays
    // usable while they hold the object, and lets the test change the reported inputs.
    ListedSensors* listed = sensors.get();
    providers->provideAs<SensorsTarget>(std::move(sensors));
    Providers::install(std::move(providers));
    NavigatorKeys::applicationKey() = navigator;

    EXPECT_FALSE(ListedSensorKinds::current().firstGenerationSensorListed()) << "nothing listed";
    // Something is listed and no connected flag is set, which counts as a first-generation sensor.
    // It is concluded from the absence of the other kinds, not reported directly.
    listed->empty = false;
    EXPECT_TRUE(ListedSensorKinds::current().firstGenerationSensorListed());
    listed->connected.korvanta2Connected = true;
    EXPECT_FALSE(ListedSensorKinds::current().firstGenerationSensorListed());
    // Replaces the whole struct, so the second-generation flag set above does not simply carry
    // over into this case.
    listed->connected = { true, false };
    EXPECT_FALSE(ListedSensorKinds::current().firstGenerationSensorListed()) << "only electronic kits";
    // The key is global and TearDown does not reset it, so it would go on pointing to the deleted
    // navigator. The checks above are EXPECTs, so this line runs even when one of them fails.
    NavigatorKeys::applicationKey() = nullptr;
}
