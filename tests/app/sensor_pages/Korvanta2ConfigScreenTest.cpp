/*
 * Drives the hub page from a tap or button to the page it opens and back again. A choice is first
 * pending while the picture runs to its end and the chosen page's animations load, then opening
 * for 300 ms, and then the page is pushed. The fixture swaps the shared page builder for one that
 * records its arguments and returns a plain label, and the controlled loader lets a test hold,
 * release or fail an asset. Further tests cover the two sheets and how the picture scales with the
 * window.
 */
#include "SensorPagesFixture.h"

#include "screens/connection/DeviceInfoSheet.h"
#include "screens/connection/GestureControlSheet.h"
#include "screens/connection/Korvanta2ConfigScreen.h"
#include "utils/navigation/ModalBottomSheetRoute.h"
#include "widgets/animation/Tween.h"
#include "widgets/hardware/HubPillButton.h"
#include "widgets/hardware/SensorPageCanvas.h"

#include <QLabel>
#include "widgets/hardware/DeviceInfoButton.h"

namespace {

// One call of the page builder: which page was asked for and the animations handed to it, in
// order.
struct Opened
{
    ConfigScreenType type;
    std::vector<LottieLoader::Composition> animations;
};

const QString floating = Korvanta2ConfigScreen::floatingAsset;
const QString heel = QStringLiteral("assets/images/hardware/korvanta-heel.zip");
const QString foot = QStringLiteral("assets/images/hardware/korvanta-foot.zip");
const QString hapticsAsset = QStringLiteral("assets/images/hardware/korvanta-haptics.zip");

} // namespace

class Korvanta2ConfigScreenTest : public SensorPagesFixture
{
protected:
    void SetUp() override
    {
        SensorPagesFixture::SetUp();
        original = Korvanta2ConfigScreen::pageBuilder();
        // The builder is reached through a reference that outlives the test, and this lambda
        // captures the fixture. TearDown must put the original back, or a later hub would call
        // into a destroyed object.
        Korvanta2ConfigScreen::pageBuilder() = [this](ConfigScreenType type, std::vector<LottieLoader::Composition> animations) {
            opened.push_back({ type, animations });
            auto* page = new QLabel(QStringLiteral("page"));
            page->setObjectName(QStringLiteral("openedPage"));
            return page;
        };
    }
    void TearDown() override
    {
        Korvanta2ConfigScreen::pageBuilder() = original;
        SensorPagesFixture::TearDown();
    }

    Korvanta2ConfigScreen* showHub()
    {
        // Each call overwrites hub, so after freshNavigator a test has to show the hub again
        // before using the pointer.
        hub = showRoot(new Korvanta2ConfigScreen(nullptr));
        return hub;
    }

    // A tap on the picture at a horizontal place in the box's own points, halfway down.
    void tapPicture(double x) { click(hub->canvas(), hub->canvas()->transform().map(QPointF(x, 300))); }

    // Steps until the open page is on top, then closes it as its own closing would.
    void closeOpenedPage()
    {
        ASSERT_NE(topPage(), nullptr);
        ASSERT_EQ(topPage()->objectName(), QStringLiteral("openedPage"));
        // This pops the page without a back request; the 16 ms step after it counts towards the
        // time measured until the overlay returns.
        navigator->popWithoutAsking();
        advance(16);
    }

    Korvanta2ConfigScreen::PageBuilder original;
    std::vector<Opened> opened;
    Korvanta2ConfigScreen* hub = nullptr;
};

TEST_F(Korvanta2ConfigScreenTest, TheLeftHalfOpensHapticsAndTheRightHalfTheFootPage)
{
    struct Case
    {
        double x;
        ConfigScreenType page;
        const char* event;
    };
    // The border belongs to the left side: 187.5 still opens haptics and 187.6 already the foot
    // page.
    for (const Case& c : { Case { 187.5, ConfigScreenType::haptics, "stick_sensor_setup_tapped" },
             Case { 187.6, ConfigScreenType::foot, "knee_sensor_setup_tapped" } })
    {
        opened.clear();
        showHub();
        advance(32);
        tapPicture(c.x);
        EXPECT_EQ(hub->pendingScreen(), c.page) << c.x;
        EXPECT_FALSE(hub->showOverlay());
        ASSERT_FALSE(analytics.names().isEmpty());
        EXPECT_EQ(analytics.names().last(), QLatin1String(c.event));
        // The tap comes early in the swing, so the run to the end takes nearly 425 ms; with the
        // 300 ms delay that is about 725 ms, inside this step.
        advance(800);
        ASSERT_EQ(opened.size(), 1u) << c.x;
        EXPECT_EQ(opened[0].type, c.page);
        closeOpenedPage();
        freshNavigator();
    }
}

TEST_F(Korvanta2ConfigScreenTest, AChoiceRunsThePictureToItsEndLoadsThePageAndBringsTheOverlayBack)
{
    loader.held = { heel, foot };
    showHub();
    advance(850); // halfway through the first swing
    ASSERT_FALSE(hub->isLoading());
    EXPECT_GT(hub->overlayOpacity(), 0.99);
    const double before = hub->controller().value();
    ASSERT_GT(before, 0.3);
    tapPicture(300);
    EXPECT_EQ(hub->pendingScreen(), ConfigScreenType::foot);
    // The first request was the floating picture, so mid(1) skips it. The foot animation is not
    // asked for yet: the two load one after the other, and heel is still held.
    EXPECT_EQ(loader.requested.mid(1), (QStringList { heel }));
    // The rest of the way at the pace of 425 ms for the whole swing.
    const int remaining = int(std::lround((1 - before) * Korvanta2ConfigScreen::runToEndMs));
    // The checks sit 20 ms either side of the computed end. From a value of 0.5 the rest would
    // take 213 ms, with looks at 193 and 233 ms.
    advance(remaining - 20);
    EXPECT_LT(hub->controller().value(), 1.0);
    advance(40);
    EXPECT_EQ(hub->controller().value(), 1.0);
    EXPECT_EQ(hub->controller().status(), Tween::Status::completed) << "the picture waits at its end";
    // The page waits for its animations, then opens 300 ms later.
    advance(500);
    EXPECT_EQ(hub->overlayOpacity(), 0.0);
    EXPECT_TRUE(opened.empty());
    loader.release();
    // The run had already finished, so loading was the last thing to wait for, and the choice
    // moves from pending to opening without any time passing.
    EXPECT_EQ(hub->openingScreen(), ConfigScreenType::foot);
    EXPECT_FALSE(hub->pendingScreen());
    EXPECT_EQ(loader.requested.mid(1), (QStringList { heel, foot }));
    advance(290);
    EXPECT_TRUE(opened.empty());
    advance(16);
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_EQ(opened[0].animations.size(), 2u);
    EXPECT_EQ(opened[0].animations[0], ControlledLottieLoader::composition(heel)) << "heel first";
    EXPECT_EQ(opened[0].animations[1], ControlledLottieLoader::composition(foot)) << "then foot";
    EXPECT_EQ(topPage()->objectName(), QStringLiteral("openedPage")) << "pushed at once, not animated";
    advance(2000);
    EXPECT_EQ(hub->controller().value(), 1.0) << "the loop stands still while the page is open";

    closeOpenedPage();
    EXPECT_FALSE(hub->openingScreen());
    EXPECT_FALSE(hub->showOverlay());
    EXPECT_EQ(hub->controller().status(), Tween::Status::reverse);
    // Closing the page already took 16 ms, so the two looks at the overlay come 286 and 318 ms
    // after the pop, around a delay of 300 ms.
    advance(270);
    EXPECT_FALSE(hub->showOverlay());
    advance(32);
    EXPECT_TRUE(hub->showOverlay());
    advance(1700);
    EXPECT_EQ(hub->controller().status(), Tween::Status::forward) << "the floating loop carries on";
}

TEST_F(Korvanta2ConfigScreenTest, AChoiceAtThePicturesEndSkipsTheRunAndOpens300msAfterLoading)
{
    showHub();
    // The first swing ends at 1700 ms; the loop turns it round at once, still at its end.
    advance(1700);
    ASSERT_EQ(hub->controller().value(), 1.0);
    tapPicture(100);
    EXPECT_EQ(hub->openingScreen(), ConfigScreenType::haptics) << "no run to wait for, nothing loading";
    advance(290);
    EXPECT_TRUE(opened.empty());
    advance(16);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, ConfigScreenType::haptics);
    ASSERT_EQ(opened[0].animations.size(), 1u);
    EXPECT_EQ(opened[0].animations[0], ControlledLottieLoader::composition(hapticsAsset));
}

TEST_F(Korvanta2ConfigScreenTest, TapsWhileAChoiceIsPendingOrOpenAreIgnored)
{
    loader.held = { hapticsAsset };
    showHub();
    advance(200);
    tapPicture(50);
    // The first tap is still pending, since its animation is held. Neither this tap nor the direct
    // call below may replace it or queue behind it.
    tapPicture(300);
    hub->startNavigateTo(ConfigScreenType::battery);
    advance(600);
    loader.release();
    advance(320);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, ConfigScreenType::haptics);
    tapPicture(300);
    advance(1000);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(loader.requested.count(hapticsAsset), 1);
    // The ignored taps must not even start loading: the foot page would have asked for heel first.
    EXPECT_EQ(loader.requested.count(heel), 0);
    closeOpenedPage();
    advance(320);
    EXPECT_TRUE(hub->showOverlay());
    // Afterwards a new choice is taken.
    tapPicture(300);
    EXPECT_EQ(hub->pendingScreen(), ConfigScreenType::foot);
}

TEST_F(Korvanta2ConfigScreenTest, AnAnimationThatCannotBeReadGivesThePageNoneAndTheOverlayReturns)
{
    loader.failing = { hapticsAsset };
    showHub();
    advance(100);
    tapPicture(10);
    advance(1000);
    ASSERT_EQ(opened.size(), 1u);
    // A failed load keeps its place in the list as a null entry, so the count stays one and a page
    // builder has to cope with null.
    ASSERT_EQ(opened[0].animations.size(), 1u);
    EXPECT_EQ(opened[0].animations[0], nullptr);
    closeOpenedPage();
    advance(320);
    EXPECT_TRUE(hub->showOverlay());
    EXPECT_GT(hub->overlayOpacity(), 0);
}

TEST_F(Korvanta2ConfigScreenTest, TheBarIsUsableWhileThePictureLoadsButTheLabelsWait)
{
    loader.held = { floating };
    showHub();
    advance(500);
    EXPECT_TRUE(hub->isLoading());
    EXPECT_TRUE(hub->bottomBar()->isVisible());
    EXPECT_EQ(hub->overlayOpacity(), 0.0);
    // The choice is made before there is a picture to run to its end. It stays pending and is
    // carried out after the release.
    hub->batteryButton()->click();
    EXPECT_EQ(hub->pendingScreen(), ConfigScreenType::battery);
    EXPECT_EQ(analytics.names().last(), QStringLiteral("battery_level_tapped"));
    loader.release();
    advance(1200);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].type, ConfigScreenType::battery);
    EXPECT_FALSE(hub->isLoading());
}

TEST_F(Korvanta2ConfigScreenTest, TheSheetsOpenWithTheirSizesAndTexts)
{
    showHub();
    advance(100);
    hub->deviceInfoButton()->click();
    advance(400);
    auto* sheetRoute = qobject_cast<ModalBottomSheetRoute*>(navigator->current());
    ASSERT_NE(sheetRoute, nullptr);
    // Equal minimum and maximum sizes fix the sheet at 375 by 280.
    EXPECT_EQ(sheetRoute->sheetOptions().minSize, QSize(375, 280));
    EXPECT_EQ(sheetRoute->sheetOptions().maxSize, QSize(375, 280));
    auto* info = window.findChild<DeviceInfoSheet*>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->titleLabel()->text(), QStringLiteral("Device Information"));
    // No sensor has reported in this test, so each of the four versions shows as a question mark.
    EXPECT_EQ(info->versionsLabel()->text(), QStringLiteral("?-?-?-?"));
    screenshot(QStringLiteral("korvanta2-device-info-sheet"));
    navigator->popWithoutAsking();
    // The first sheet gets time to leave before the next one is opened.
    advance(400);

    hub->gestureButton()->click();
    EXPECT_EQ(analytics.names().last(), QStringLiteral("gesture_controls_tapped"));
    advance(400);
    auto* gestures = window.findChild<GestureControlSheet*>();
    ASSERT_NE(gestures, nullptr);
    const std::vector<std::pair<QString, QString>> expected {
        { "Left Stick", "Pause/Resume Song" },
        { "Right Stick", "Metronome On/Off" },
        { "Left Pedal", "Toggle Hi-Hat/Kick" },
        { "Right Pedal", "Toggle Hi-Hat/Kick" },
    };
    ASSERT_EQ(gestures->rowLabels().size(), expected.size());
    for (size_t row = 0; row < expected.size(); ++row)
    {
        EXPECT_EQ(gestures->rowLabels()[row].first->text(), expected[row].first);
        EXPECT_EQ(gestures->rowLabels()[row].second->text(), expected[row].second);
    }
    screenshot(QStringLiteral("korvanta2-gesture-sheet"));
}

namespace {
// How orange the most orange pixel near a point is (0 for none).
int orangeNear(const QImage& image, QPoint at)
{
    int best = 0;
    // The search covers five by five pixels, which absorbs the rounding of a mapped point.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
        {
            const QPoint p = at + QPoint(dx, dy);
            if (!image.rect().contains(p))
                continue;
            // A pixel of (255, 140, 0) passes and scores 255, while a neutral grey has no gap
            // between red and blue and is passed over.
            const QColor c = image.pixelColor(p);
            // Orange over the light grey page: red well above blue, green between.
            if (c.red() > 180 && c.red() - c.blue() > 40 && c.green() < c.red() - 10)
                best = std::max(best, c.red() - c.blue());
        }
    return best;
}
} // namespace

TEST_F(Korvanta2ConfigScreenTest, ThePictureScalesWithTheWindowAndShowsTheCallouts)
{
    for (int height : { 800, 600 })
    {
        setWindowHeight(height);
        showHub();
        advance(1700);
        ASSERT_FALSE(hub->isLoading());
        // The picture is 375 wide from a height of 800 upwards and shrinks in proportion below: at
        // 600 it is 281.25 wide, a scale of about 0.683 over the 412 units.
        EXPECT_NEAR(hub->canvas()->scale(), (height >= 800 ? 375.0 : height * 375.0 / 800) / 412, 1e-9);
        const QImage shot = screenshot(QStringLiteral("korvanta2-hub-%1").arg(height));
        const double ratio = shot.devicePixelRatio();
        for (QPointF end : { QPointF(18, 200), QPointF(119, 200), QPointF(372, 230), QPointF(301, 230) })
        {
            // A point goes from picture units to the canvas, then to the window, and is then
            // multiplied by the pixel ratio, because the screenshot may hold more than one pixel
            // per point.
            const QPointF onScreen = hub->canvas()->mapTo(&window, hub->canvas()->transform().map(end));
            EXPECT_GT(orangeNear(shot, (onScreen * ratio).toPoint()), 0) << height << " at " << end.x() << "," << end.y();
        }
        freshNavigator();
    }
}
