/*
 * Checks that the playing area builds the right view for its mode, lets a test put a view of its
 * own into the slot, and signals the frames it is given to that view. The views can be replaced
 * through static factories, so what one test installs has to be taken out before the next. A
 * separate test pins the arithmetic that fits the highway into an area. Time stands on a manual
 * clock.
 */
#include "AppTestSupport.h"
#include "LocalizationScope.h"
#include "utils/Clock.h"
#include "widgets/playalong/HighwayPlacement.h"
#include "widgets/playalong/PlayAlongHighwayView.h"
#include "widgets/playalong/PlayAlongWidget.h"
#include "widgets/playalong/SheetMusicWidget.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// A view that records the frames its area shows.
class RecordingView : public QWidget
{
public:
    explicit RecordingView(PlayAlongWidget& area)
    {
        setObjectName("recordingView");
        // The slot reads the frame back from the area, so the area must have stored it before it
        // signals.
        connect(&area, &PlayAlongWidget::frameAdvanced, this, [this, &area] { songTimes.push_back(area.frame().songTime); });
    }
    std::vector<double> songTimes;
};

} // namespace

class PlayAlongWidgetTest : public ::testing::Test
{
protected:
    PlayAlongWidgetTest()
    {
        new LocalizationScope(&root, { "en-US" });
        root.resize(800, 600);
    }
    ~PlayAlongWidgetTest() override
    {
        // The factories are static and a test's lambda captures its locals by reference: one left
        // installed would hand the next test dangling references.
        PlayAlongWidget::setHighwayFactory({});
        PlayAlongWidget::setSheetMusicFactory({});
    }

    QWidget root;
    ManualClock clock;
};

TEST_F(PlayAlongWidgetTest, EachSlotBuildsItsRealViewFillingTheArea)
{
    for (const bool sheetMusic : { false, true })
    {
        auto* area = new PlayAlongWidget({}, { sheetMusic, &clock, FrameTicker::Drive::manual }, &root);
        area->resize(root.size());
        root.show();
        // On the second pass root is already visible, and Qt does not show a child created after
        // that by itself.
        area->show();
        QCoreApplication::processEvents();
        QWidget* view = area->view();
        if (sheetMusic)
            EXPECT_NE(qobject_cast<SheetMusicWidget*>(view), nullptr);
        else
            EXPECT_NE(qobject_cast<PlayAlongHighwayView*>(view), nullptr);
        EXPECT_EQ(view->parentWidget(), area);
        EXPECT_EQ(view->geometry(), area->rect());
        if (!sheetMusic)
        {
            const QImage screenshot = root.grab().toImage();
            if (const QString dir = qEnvironmentVariable("TAMBRIX_SCREENSHOT_DIR"); !dir.isEmpty())
                screenshot.save(dir + "/play-along-area.png");
            EXPECT_EQ(screenshot.size(), root.size());
        }
        delete area;
    }
}

TEST_F(PlayAlongWidgetTest, AViewOfATestsOwnTakesTheSlotAndFollowsTheFrames)
{
    RecordingView* highway = nullptr;
    PlayAlongWidget::setHighwayFactory([&](PlayAlongWidget& area) { return highway = new RecordingView(area); });

    PlayAlongWidget area({}, { false, &clock, FrameTicker::Drive::manual }, &root);
    ASSERT_EQ(area.view(), highway);
    EXPECT_EQ(highway->parentWidget(), &area);
    area.showFrame({ 1.5, false, 2, true });
    area.showFrame({ 1.6, true, std::nullopt, false });
    EXPECT_EQ(highway->songTimes, (std::vector<double> { 1.5, 1.6 }));
    EXPECT_TRUE(area.frame().rewinding);

    PlayAlongWidget::setHighwayFactory({});
    PlayAlongWidget restored({}, { false, &clock, FrameTicker::Drive::manual }, &root);
    EXPECT_NE(qobject_cast<PlayAlongHighwayView*>(restored.view()), nullptr) << "an empty factory restores the real view";
}

TEST(HighwayPlacementTest, ScalesByHeightOnWideAreasAndByWidthOnNarrowOnes)
{
    // The expected scales fit the smaller of height / 520 and width / 375: 1040 x 1040 gives 2.0
    // against 2.77, and 375 x 1000 gives 1.92 against 1.0. An empty area falls back to 1.0 instead
    // of a scale of zero.
    const HighwayPlacement wide = HighwayPlacement::forArea({ 1040, 1040 });
    EXPECT_DOUBLE_EQ(wide.scale, 2.0);
    EXPECT_DOUBLE_EQ(wide.offsetY, 160);
    const HighwayPlacement narrow = HighwayPlacement::forArea({ 375, 1000 });
    EXPECT_DOUBLE_EQ(narrow.scale, 1.0);
    EXPECT_DOUBLE_EQ(narrow.offsetY, 140);
    EXPECT_DOUBLE_EQ(HighwayPlacement::forArea({ 0, 0 }).scale, 1.0);
}
