/*
 * Opens a whole play-along page in a real window, waits until its first frame has begun the
 * count-in, checks the playing area and the size of its picture, then deletes the page to see the
 * reset callback run.
 */
#include "LocalizationScope.h"
#include "RunModelsFixture.h"
#include "screens/playalong/PlayAlongScreen.h"
#include "utils/AppLocalization.h"
#include "widgets/playalong/PlayAlongHighwayView.h"
#include "widgets/playalong/PlayAlongWidget.h"
#include "widgets/playalong/RunDriver.h"

#include <QImage>

class PlayAlongScreenTest : public RunModelsFixture
{
};

TEST_F(PlayAlongScreenTest, ShowsThePlayingAreaCountsInOnItsFirstFrameAndLetsTheBridgeGoWhenItCloses)
{
    settings.setBool("show_practice_tutorial", false);
    createRun(PlayAlongMode::performance);
    QWidget window;
    new LocalizationScope(&window, { "en-US" });
    AppLocalization::setApplicationRoot(&window);
    window.resize(1200, 800);
    int resets = 0;
    // The fixture's three models move into the screen, so from here on they are reached through it
    // and no longer through the fixture's pointers.
    auto* screen = new PlayAlongScreen(std::move(playback), std::move(duration), std::move(run), [&] { ++resets; }, &window);
    screen->resize(window.size());
    window.show();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil(
        [&] { return screen->playbackModel().playbackType() == PlaybackType::countdown; }, 3000))
        << "the first frame starts the count-in";
    EXPECT_TRUE(screen->playingArea()->driver()->countdownRunning());
    EXPECT_NE(qobject_cast<PlayAlongHighwayView*>(screen->playingArea()->view()), nullptr);

    const QImage shot = window.grab().toImage();
    if (const QString dir = qEnvironmentVariable("TAMBRIX_SCREENSHOT_DIR"); !dir.isEmpty())
        shot.save(dir + "/play-along-screen.png");
    EXPECT_EQ(shot.size(), QSize(1200, 800));

    delete screen;
    EXPECT_EQ(resets, 1);
    // The root points at a window on this stack, so it is cleared before that window goes.
    AppLocalization::setApplicationRoot(nullptr);
}
