/*
 * Opens the connection pages in a real window and navigator, feeds them device lists through the
 * fake engine and checks their texts, navigation and engine calls. The fixture installs its own
 * scheduler as the shared one, so timed behaviour moves only when a test calls step(), while
 * settle() lets real time pass. list() waits until the sensors model holds the posted devices, and
 * open() pushes a page above a plain one named "base", which is on top again after a close.
 * Providers, navigator key, browser opener and scheduler are global, so the destructor clears or
 * restores them.
 */
#include "AppTestSupport.h"
#include "TestOutputFolder.h"
#include "DeviceTestBed.h"
#include "FakeEngine.h"
#include "LayoutCheck.h"
#include "LocalizationScope.h"
#include "RecordingAnalytics.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/Providers.h"
#include "models/provider/SensorsModel.h"
#include "screens/connection/BluetoothConnectionScreen.h"
#include "screens/connection/ConnectCableScreen.h"
#include "screens/connection/DeviceListScreen.h"
#include "screens/connection/Korvanta2ConfigScreen.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/AppLocalization.h"
#include "utils/Browser.h"
#include "utils/Clock.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "utils/navigation/PageRoute.h"
#include "utils/navigation/Route.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/WorkerPool.h"
#include "widgets/PageScaffold.h"
#include "widgets/connection/CableSearchingWidget.h"
#include "widgets/connection/DeviceConnectedItem.h"
#include "widgets/connection/MacConnectionWidget.h"
#include "widgets/connection/NoSensorsAnimationWidget.h"
#include "widgets/connection/NoteAnimationWidget.h"
#include "widgets/connection/SensorPlacementWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Each constant is one member of a JSON object, key included, so that list() can join them in any
// combination. The kit and the pad have an empty uuid, while the two sensors have one, which later
// appears in the engine calls.
const char* const kit = R"("k":{"uuid":"","name":"Practice Kit 100","battery":0,"placement":false,"firmware":"","hardware":"","identifier":"30 0"})";
const char* const stick = R"("s":{"uuid":"AA:BB","name":"KV2: Stick","battery":64,"placement":false,"firmware":"2.1","hardware":"4","identifier":"25 0"})";
const char* const pad = R"("p":{"uuid":"","name":"Pad Module","battery":0,"placement":false,"firmware":"","hardware":"","identifier":"31 0"})";
const char* const firstGeneration = R"("f":{"uuid":"CC:DD","name":"KV1 Sensor","battery":80,"placement":false,"firmware":"1.2","hardware":"1","identifier":"26 0"})";

// The latest hit as the indicator reads it; tests set it and notify.
class ScriptedNotes : public NotesTarget
{
public:
    void handleNoteOn(const Note&) override {}
    void playNoteManually(double, int) override {}
    std::optional<Note> latestNote() const override { return note; }
    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString&) override {}
    void removePressedKey(const QString&) override {}
    ActivityTrackingHandler& activityTrackingHandler() override { return tracking; }
    // The note is stored before the signal, so a listener that reads latestNote() in response gets
    // the new hit.
    void hit(const Note& next)
    {
        note = next;
        emit changed();
    }
    std::optional<Note> note;
    QSet<QString> keys;
    // Stands above tracking, which is constructed with it.
    SystemClock clock;
    ActivityTrackingHandler tracking { clock, nullptr };
};

} // namespace

class ConnectionScreensTest : public ::testing::Test
{
protected:
    ConnectionScreensTest()
    {
        // Comes before the models and pages are made, so that whatever asks for the shared
        // scheduler gets the one stepped by hand.
        Scheduler::setShared(&bed.scheduler);
        auto providers = std::make_unique<Providers>();
        auto ownedSensors = std::make_unique<SensorsModel>(nullptr, bed.services());
        // Taken before ownership moves to the providers, because the unique_ptr is empty after the
        // move.
        sensors = ownedSensors.get();
        providers->provideAs<ElectronicDrumKitTarget>(std::make_unique<ElectronicDrumKitModel>(bed.services()));
        providers->provideAs<SensorsTarget>(std::move(ownedSensors));
        Providers::install(std::move(providers));
        window.resize(800, 700);
        new LocalizationScope(&window, { "en-US" });
        AppLocalization::setApplicationRoot(&window);
        root.setGeometry(0, 0, 800, 700);
        base.setObjectName("base");
        root.push(TambrixNavigator::makeRoute(&base, {}));
        NavigatorKeys::applicationKey() = &root;
        // The opener records the address instead of opening a browser; the previous one is kept
        // for the destructor.
        previousBrowser = Browser::install([this](const QUrl& url) { opened << url.toString(); });
        window.show();
    }
    ~ConnectionScreensTest() override
    {
        // A page still loading its picture (the hub's floating sensor) ends its load first: it waits on a
        // worker, then on this test's clock, and would be left waiting when both go.
        tambrix::test::runEventLoopUntil([] { return workerPool().activeThreadCount() == 0; }, 5000);
        // The order matters: posted results arrive first, the 100 ms then release waits on the
        // scheduler, and the second delivery handles what those waits posted.
        tambrix::test::deliverPostedWork();
        bed.scheduler.advance(std::chrono::milliseconds(100));
        tambrix::test::deliverPostedWork();
        Browser::install(previousBrowser);
        NavigatorKeys::applicationKey() = nullptr;
        window.hide();
        // The pages are popped while the providers and the shared scheduler are still installed;
        // both are cleared only afterwards.
        root.popToFirst();
        AppLocalization::setApplicationRoot(nullptr);
        Providers::install(nullptr);
        Scheduler::setShared(nullptr);
    }

    // A device list as the engine posts it, through the real receiver into the sensors model.
    void list(std::initializer_list<const char*> members)
    {
        std::string json = "{";
        for (const char* member : members)
        {
            // Only the opening brace gives a size of 1, so a comma is written before each member
            // except the first.
            if (json.size() > 1)
                json += ',';
            json += member;
        }
        json += "}";
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(fake_engine::postToApplication(tambrix::NativeValue(tambrix::NativeValue::Array { "handleAvailableMidiDevicesUpdated", json })));
        // The list counts as arrived when the model holds as many items as were posted; the step
        // then lets the page react to it.
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return sensors->items().size() == members.size(); }));
        step(0ms);
    }

    // Opens the page as the presenter does and waits until it shows.
    template <typename Page>
    Page* open(Page* page)
    {
        PushOptions modal;
        modal.showModal = true;
        TambrixNavigator::push(&base, page, modal);
        settle();
        // A page can be deleted after it closes, so the pointer is good only while the page is
        // open.
        return page;
    }

    // Lets the routes' transitions end (they run in real time) and steps the widgets' time a little.
    void settle()
    {
        // The condition is never true, so the event loop runs for the whole 450 ms. None of this
        // moves the test's scheduler.
        tambrix::test::runEventLoopUntil([] { return false; }, 450);
        step(0ms);
    }

    void step(std::chrono::milliseconds by)
    {
        // Time moves in slices of at most 16 ms, so that animations pass through their
        // intermediate frames: 100 ms becomes six slices of 16 and one of 4. For step(0ms) the
        // loop is skipped, and the advance by zero below gives work that is already due its turn.
        for (auto done = 0ms; done < by; done += 16ms)
            bed.scheduler.advance(std::min(16ms, by - done));
        bed.scheduler.advance(0ms);
        QCoreApplication::processEvents();
    }

    QString currentPage() const
    {
        // Without a route or a page the name is empty, so a comparison fails instead of reading a
        // null pointer.
        return root.current() != nullptr && root.current()->page() != nullptr ? root.current()->page()->objectName() : QString();
    }

    // The page on top, drawn where it will rest: its slide runs on the scheduler the tests step by hand.
    void screenshot(const QString& name)
    {
        ASSERT_NE(root.current(), nullptr);
        QCoreApplication::processEvents(); // widgets added to a shown page show on the next turn
        // The picture is only saved for viewing; no test compares it.
        root.current()->page()->grab().save(tambrix::test::testOutputPath(name + ".png"));
    }

    QStringList engineCalls(const QString& prefix)
    {
        // An empty prefix matches each call, which the cable test uses to check the complete
        // sequence.
        QStringList found;
        for (const QString& call : bed.engineCalls())
            if (call.startsWith(prefix))
                found << call;
        return found;
    }

    DeviceTestBed bed;
    SensorsModel* sensors = nullptr;
    QWidget window;
    Navigator root { &window };
    QWidget base;
    QStringList opened;
    Browser::Opener previousBrowser;
};

TEST_F(ConnectionScreensTest, OneElectronicKitIsOneUnconfiguredCardWithDone)
{
    list({ kit });
    // Cleared after the list has arrived, so that the single requestSensors counted below belongs
    // to opening the page.
    bed.clearEngineCalls();
    auto* page = open(new DeviceListScreen());
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "1 Device");
    EXPECT_EQ(page->scaffold()->leadingItem(), nullptr);
    ASSERT_EQ(page->items().size(), 1u);
    EXPECT_EQ(page->items()[0]->nameLabel()->text(), "Practice Kit 100");
    EXPECT_EQ(page->items()[0]->statusLabel()->text(), "Not Configured");
    EXPECT_TRUE(page->doneButton()->isVisible());
    EXPECT_EQ(page->doneButton()->text(), "Done");
    EXPECT_EQ(engineCalls("requestSensors").size(), 1) << "one device request when the page shows";
    screenshot("device-list-one-kit");

    bed.clearEngineCalls();
    QTest::mouseClick(page->doneButton(), Qt::LeftButton);
    // The space at the end of the prefix keeps setupDrumKitWithDevice calls out of the match.
    EXPECT_EQ(engineCalls("setupDrumKit "), QStringList { "setupDrumKit " + bed.selectedKit });
    settle();
    EXPECT_EQ(currentPage(), "base") << "Done closes the page";
}

TEST_F(ConnectionScreensTest, ASecondGenerationSensorAmongThreeShowsTheHub)
{
    list({ kit, stick, pad });
    auto* page = open(new DeviceListScreen());
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "My Devices");
    // The hub is left by Close at the top, whereas the single-kit page has no leading item and is
    // left by Done.
    ASSERT_NE(page->scaffold()->leadingItem(), nullptr);
    EXPECT_EQ(page->scaffold()->leadingItem()->text(), "Close");
    EXPECT_FALSE(page->bottomBar()->isVisible()) << "no Done button";
    EXPECT_NE(qobject_cast<Korvanta2ConfigScreen*>(page->content()), nullptr) << "the hub takes the list's place";
    screenshot("device-list-second-generation");

    QTest::mouseClick(page->scaffold()->leadingItem(), Qt::LeftButton);
    settle();
    EXPECT_EQ(currentPage(), "base");
}

TEST_F(ConnectionScreensTest, NothingListedShowsTheSearchPictureCyclingItsFrames)
{
    auto* page = open(new DeviceListScreen());
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "0 Devices");
    auto* picture = page->findChild<NoSensorsAnimationWidget*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->isVisible());
    EXPECT_EQ(picture->size(), QSize(224, 224));
    // Moves the samples away from the frame changes: they fall at about 250, 750, 1250 and 1750
    // ms, each one frame further, and the fourth is back at frame 1.
    step(250ms);
    screenshot("device-list-empty");
    QList<int> frames { picture->frame() };
    for (int round = 0; round < 3; ++round)
    {
        step(500ms);
        frames << picture->frame();
    }
    EXPECT_EQ(frames, QList<int>({ 1, 2, 3, 1 }));
}

TEST_F(ConnectionScreensTest, PairingPageGivesWayToTheListOnAKitsFirstConnection)
{
    auto* page = open(new BluetoothConnectionScreen());
    MacConnectionWidget* pairing = page->instructions();
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), "All Devices");
    EXPECT_EQ(pairing->stepCount(), 3);
    EXPECT_EQ(pairing->stepText(0)->text(), "Select the connect button to open the Bluetooth MIDI settings screen.");
    EXPECT_EQ(pairing->connectButton()->text(), "Connect");
    EXPECT_TRUE(pairing->cableButton()->isVisible());
    screenshot("bluetooth-connection");

    list({ firstGeneration });
    settle();
    EXPECT_EQ(currentPage(), "bluetoothConnectionScreen") << "a first-generation sensor alone does not count";
    // This list takes the place of the previous one, and the kit in it is enough to change the
    // page without a click.
    list({ kit });
    settle();
    EXPECT_EQ(currentPage(), "deviceListScreen");
}

TEST_F(ConnectionScreensTest, PairingPageWithASensorConnectedOffersToDisconnect)
{
    // Listed before the page opens, so the page starts in its connected form with two steps
    // instead of three, and a kit that arrives later does not move it on.
    list({ stick });
    auto* page = open(new BluetoothConnectionScreen());
    MacConnectionWidget* pairing = page->instructions();
    EXPECT_EQ(pairing->stepText(0)->text(), "Select the disconnect button to open the Bluetooth MIDI settings screen.");
    EXPECT_EQ(pairing->stepText(1)->text(), "Disconnect your device.");
    EXPECT_EQ(pairing->stepCount(), 2);
    EXPECT_EQ(pairing->connectButton()->text(), "Disconnect");
    EXPECT_FALSE(pairing->cableButton()->isVisible());
    screenshot("bluetooth-connection-connected");

    list({ stick, kit });
    settle();
    EXPECT_EQ(currentPage(), "bluetoothConnectionScreen") << "nothing happens by itself";

    QTest::mouseClick(pairing->cableButton(), Qt::LeftButton); // hidden: no effect
    QTest::mouseClick(pairing->continueButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(currentPage(), "deviceListScreen");
}

TEST_F(ConnectionScreensTest, CablePagePollsWhileShownAndOffersHelpAfterTenSeconds)
{
    bed.clearEngineCalls();
    auto* page = open(new ConnectCableScreen());
    EXPECT_EQ(engineCalls("startBluetoothDiscovery").size(), 1);
    // The first poll is due 500 ms after opening. open() adds nothing to that, since settling
    // passes real time and steps the scheduler by zero, so 499 ms is just short and 1 ms more
    // reaches it.
    step(499ms);
    EXPECT_TRUE(engineCalls("performHandshake").isEmpty());
    step(1ms);
    EXPECT_EQ(engineCalls(""), QStringList({ "startBluetoothDiscovery", "performHandshake", "requestSensors" }));
    screenshot("connect-cable");

    QTest::mouseClick(page->continueButton(), Qt::LeftButton);
    EXPECT_TRUE(page->searching());
    CableSearchingWidget* searching = page->searchingArea();
    EXPECT_TRUE(searching->isVisible());
    EXPECT_EQ(searching->height(), 376) << "the page is wider than 375";
    // The 10 s for the help button count from the click on Continue: 9900 ms stop short of them
    // and the next 100 ms complete them.
    step(9900ms);
    EXPECT_FALSE(searching->helpButton()->isVisible());
    step(100ms);
    ASSERT_TRUE(searching->helpButton()->isVisible());
    EXPECT_EQ(searching->helpButton()->text(), "I need further assistance");
    // QRect::bottom() is the last row inside the rectangle, one less than y + height, hence the
    // extra 1 in the gap.
    EXPECT_EQ(searching->height() - searching->helpButton()->geometry().bottom() - 1, CableSearchingWidget::helpBottomGap);
    screenshot("connect-cable-searching");
    QTest::mouseClick(searching->helpButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    // Only the end of the address is checked, so the test does not depend on the site in front of
    // it.
    EXPECT_TRUE(opened[0].endsWith("/pages/connection-help")) << opened[0].toStdString();

    QPointer<ConnectCableScreen> alive(page);
    QTest::mouseClick(page->scaffold()->leadingItem(), Qt::LeftButton);
    settle();
    EXPECT_EQ(currentPage(), "base");
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] {
        step(16ms); // the closing transition runs on the scheduler
        // Sent by hand, because processing events inside a test can leave deferred deletions
        // waiting, and the page would then seem to stay.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return alive.isNull();
    })) << "the closed page goes";
    bed.clearEngineCalls();
    // Three times the wait before the first handshake, so a poll that outlived its page would
    // show.
    step(1500ms);
    EXPECT_TRUE(engineCalls("performHandshake").isEmpty()) << "the poll ends with the page";
}

TEST_F(ConnectionScreensTest, InAWideWindowTheCablePictureLeavesContinueInSight)
{
    auto* page = open(new ConnectCableScreen());
    step(1000ms);
    const QWidget* picture = page->findChild<QLabel*>("cablePicture");
    ASSERT_NE(picture, nullptr);
    // Above a width of 375 the aspect is 1.0, so a picture filling an 800 wide page would be about
    // 800 tall in a window of 700. The limit on its size is what leaves room for the button.
    EXPECT_EQ(picture->height(), ConnectCableScreen::widestPicture);
    // The button's place is mapped into page coordinates, whatever containers lie between; one
    // pushed below the edge would fall outside the page's rectangle.
    const QRect shown(page->continueButton()->mapTo(page, QPoint()), page->continueButton()->size());
    EXPECT_TRUE(page->rect().contains(shown)) << shown.y() << " in " << page->height();
}

TEST_F(ConnectionScreensTest, NarrowScreensUseTheTallerPictureAndTheShorterSearchingArea)
{
    // Both sizes switch between 375 and 376, and 375 itself still counts as narrow.
    EXPECT_DOUBLE_EQ(ConnectCableScreen::pictureAspect(375), 1.3);
    EXPECT_DOUBLE_EQ(ConnectCableScreen::pictureAspect(376), 1.0);
    EXPECT_EQ(CableSearchingWidget::heightFor(375), 320);
    EXPECT_EQ(CableSearchingWidget::heightFor(376), 376);
}

TEST_F(ConnectionScreensTest, PlacementTapsWithinTwoSecondsAreIgnored)
{
    list({ firstGeneration, kit });
    auto* page = open(new DeviceListScreen());
    ASSERT_EQ(page->items().size(), 2u);
    DeviceConnectedItem* sensorCard = page->items()[0];
    EXPECT_EQ(sensorCard->statusLabel()->text(), "80%");
    ASSERT_NE(sensorCard->placementButton(SensorPlacement::foot), nullptr);
    EXPECT_FALSE(sensorCard->placementButton(SensorPlacement::foot)->isOn());
    bed.clearEngineCalls();
    // Created after the page is open, so the names checked at the end come from the taps alone.
    RecordingAnalytics analytics;

    QTest::mouseClick(sensorCard->placementButton(SensorPlacement::foot), Qt::LeftButton);
    EXPECT_EQ(engineCalls("setSensorPlacement"), QStringList { "setSensorPlacement 1 CC:DD" });
    // Read through items() again instead of sensorCard, so the check holds even if the change
    // rebuilt the cards.
    EXPECT_TRUE(page->items()[0]->placementButton(SensorPlacement::foot)->isOn());
    step(1000ms);
    QTest::mouseClick(page->items()[0]->placementButton(SensorPlacement::stick), Qt::LeftButton);
    EXPECT_EQ(engineCalls("setSensorPlacement").size(), 1) << "within 2 s of the first";
    // Together with the first 1000 ms this makes the full 2 s since the accepted tap: the kit
    // setup for the device has been sent by now, and the next tap is accepted. The ignored tap did
    // not start the wait again.
    step(1000ms);
    EXPECT_EQ(engineCalls("setupDrumKitWithDevice"), QStringList { "setupDrumKitWithDevice " + bed.selectedKit + " CC:DD" });
    QTest::mouseClick(page->items()[0]->placementButton(SensorPlacement::stick), Qt::LeftButton);
    // The number is the placement, 1 for foot and 0 for stick.
    EXPECT_EQ(engineCalls("setSensorPlacement"), QStringList({ "setSensorPlacement 1 CC:DD", "setSensorPlacement 0 CC:DD" }));
    // One event per accepted change, the ignored tap within 2 s sends none.
    EXPECT_EQ(analytics.names(), QStringList({ "sensor_placement_changed", "sensor_placement_changed" }));
    screenshot("device-list-placement");
}

TEST_F(ConnectionScreensTest, HitIndicatorOpensToTheVelocityAndCloses)
{
    ScriptedNotes notes;
    NoteAnimationWidget indicator("AA:BB", &notes);
    notes.hit({ "other", 38, 127.0, 0 });
    step(100ms);
    EXPECT_EQ(indicator.value(), 0) << "another device's hit";

    // A hit without a velocity is shown as 90, so the indicator opens to 90 / 128, about 0.70.
    notes.hit({ "AA:BB", 38, std::nullopt, 0 });
    step(48ms);
    EXPECT_DOUBLE_EQ(indicator.value(), 90.0 / 128.0);
    // The closing time agrees with 500 ms scaled by the opening and cut to whole milliseconds: 500
    // * 90 / 128 = 351.6 gives 351, and the hit of 127 below gives 496.1, so 496.
    EXPECT_EQ(indicator.reverseDurationMs(), 351);
    step(150ms);
    EXPECT_GT(indicator.value(), 0.6) << "held";
    // 48 + 150 + 336 = 534 ms after the hit the indicator is still open, and at 566 ms it is shut.
    // A close of 351 ms must therefore begin between 183 and 215 ms after the hit.
    step(336ms);
    EXPECT_GT(indicator.value(), 0);
    step(32ms);
    EXPECT_EQ(indicator.value(), 0);

    notes.hit({ "AA:BB", 38, 127.0, 0 });
    // Checked without a step, as the closing time is set as soon as the hit arrives.
    EXPECT_EQ(indicator.reverseDurationMs(), 496);
}

// The connection pages as the presenter opens them, at both window sizes, in the three languages of every page
// and in Spanish and Portuguese, whose device texts run longest.
TEST_F(ConnectionScreensTest, EveryConnectionPageFitsItsWindow)
{
    std::vector<tambrix::test::LayoutCell> cells = tambrix::test::layoutCells();
    // Adds two sizes times two languages, four cells, to the common ones.
    for (const QSize size : { QSize(831, 751), QSize(1440, 900) })
        for (const char* language : { "es", "pt" })
            cells.push_back({ size, QString::fromLatin1(language) });
    // Holds the navigator of the layout being checked and turns null when its host deletes it.
    // Both lambdas below refer to this variable, so it has to outlive the layout check.
    QPointer<Navigator> pages;
    // Turns a page builder into one that fills a host widget: it makes a navigator there, puts a
    // plain label at the bottom and opens the page above it without a transition.
    const auto modal = [&pages](std::function<QWidget*()> build) {
        return [&pages, build](QWidget* host) {
            pages = new Navigator(host);
            pages->push(new PageRoute(new QLabel(QStringLiteral("base"))));
            PushOptions options;
            options.showModal = true;
            options.animated = false;
            TambrixNavigator::push(pages, build(), options);
            return pages.data();
        };
    };
    const auto rest = [this, &pages] {
        settle();
        step(1000ms); // the page's slide runs on the test's time
        // The base label and the page make two routes; a page that closed itself would leave one.
        ASSERT_EQ(pages->depth(), 2) << "the page is open";
        const QWidget* page = pages->current()->page();
        // A slide that is still under way would leave the mapped corner off the origin, so equal
        // rectangles show both the full size and the final place.
        EXPECT_EQ(QRect(page->mapTo(pages, QPoint()), page->size()), pages->rect()) << "and has come to rest";
    };
    // Posted before any page is built, so that they are laid out with content; this pair gives the
    // device list two cards.
    list({ kit, firstGeneration });
    tambrix::test::checkLayouts({
                                    { "device-list", modal([] { return new DeviceListScreen(); }), rest },
                                    { "bluetooth-connection", modal([] { return new BluetoothConnectionScreen(); }), rest },
                                    { "connect-cable", modal([] { return new ConnectCableScreen(); }), rest },
                                },
        cells);
}
