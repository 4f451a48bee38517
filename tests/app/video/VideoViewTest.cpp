/*
 * Plays real clips through a VideoView in a shown window and checks both the frames it draws and
 * the state of its player. The fixture's show() builds the view with an address, and each test
 * then runs the event loop until the player or the frame reaches the expected state. Opening,
 * decoding, failing and releasing happen in later turns of that loop, so those waits must come
 * before the checks that rely on them.
 */
#include "AppTestSupport.h"

#include "services/media/MpvPlayer.h"
#include "widgets/video/VideoView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using tambrix::test::runEventLoopUntil;

// The clips play in real time, so the waits below are for events, with room for a loaded machine.
constexpr int playWaitMs = 15000;

// Each channel is compared on its own. For the green ground (46, 125, 50) it accepts red 32 to 60,
// green 111 to 139 and blue 36 to 64.
bool near(QColor seen, QColor expected)
{
    // The encoder's colour conversion moves a flat colour by a few steps.
    return std::abs(seen.red() - expected.red()) <= 14 && std::abs(seen.green() - expected.green()) <= 14
        && std::abs(seen.blue() - expected.blue()) <= 14;
}

class VideoViewTest : public ::testing::Test
{
protected:
    // The window is the view's parent and deletes it with the fixture, so a test may drop the
    // pointer. A test may also delete the view itself, as Qt then takes it off the parent's list.
    VideoView* show(const QString& address)
    {
        VideoView::Options options;
        options.address = address;
        auto* view = new VideoView(options, &window);
        view->setGeometry(0, 0, 480, 290);
        window.resize(480, 290);
        window.show();
        return view;
    }

    QWidget window;
};

TEST_F(VideoViewTest, OurClipShowsItsColourLoopsAndIsReleasedAfterTheViewGoes)
{
    // Counts are compared with this starting value, so players still alive from elsewhere don't
    // disturb the test.
    const int before = MpvPlayer::liveCount();
    VideoView* view = show("asset://assets/images/onboarding/onboarding-calibrate-desktop-1.mp4");
    ASSERT_TRUE(view->player()->isValid());
    EXPECT_EQ(view->player()->startCount(), 0) << "nothing opens before the view's next turn";

    ASSERT_TRUE(runEventLoopUntil([&] { return !view->currentFrame().isNull(); }, playWaitMs)) << "a frame was drawn";
    // The clip's green ground, in its top-left corner, where nothing moves.
    const QColor ground(0xFF2E7D32);
    ASSERT_TRUE(runEventLoopUntil([&] { return near(view->currentFrame().pixelColor(10, 10), ground); }, playWaitMs))
        << view->currentFrame().pixelColor(10, 10).name().toStdString();
    view->grab().save("video-view.png");
    EXPECT_TRUE(near(view->grab().toImage().pixelColor(20, 20), ground)) << "the widget draws the frame";

    // The first start counts as one, so a count of two means the clip has looped.
    ASSERT_TRUE(runEventLoopUntil([&] { return view->player()->startCount() >= 2; }, playWaitMs))
        << "the two-second clip starts again at its end";
    EXPECT_FALSE(view->player()->hasFailed());

    delete view;
    // This must be read before the event loop runs again, because the player outlives its view
    // only until then.
    EXPECT_EQ(MpvPlayer::liveCount(), before + 1) << "kept for one more turn";
    ASSERT_TRUE(runEventLoopUntil([&] { return MpvPlayer::liveCount() == before; })) << "then released";
}

TEST_F(VideoViewTest, AMissingClipLeavesTheAreaBlackAndStopsTrying)
{
    VideoView* view = show("asset://assets/images/onboarding/no-such-clip.mp4");
    ASSERT_TRUE(runEventLoopUntil([&] { return view->player()->hasFailed(); }, playWaitMs));
    EXPECT_TRUE(view->currentFrame().isNull());
    // The middle of the 480 by 290 view.
    EXPECT_EQ(view->grab().toImage().pixel(240, 145), QColor(Qt::black).rgb());
    EXPECT_EQ(view->player()->startCount(), 0);
}

TEST_F(VideoViewTest, OnlyOurResourcesAreServedAsAssets)
{
    // A way out of the resources is refused like a missing clip.
    VideoView* view = show("asset://../../etc/hostname");
    ASSERT_TRUE(runEventLoopUntil([&] { return view->player()->hasFailed(); }, playWaitMs));
    EXPECT_EQ(view->player()->startCount(), 0);
}

TEST_F(VideoViewTest, ThePlayPauseButtonPausesAndResumes)
{
    VideoView* view = show("asset://assets/images/onboarding/onboarding-angle-desktop.mp4");
    // The clip must have started before the click, so that the button acts on a playing clip.
    ASSERT_TRUE(runEventLoopUntil([&] { return view->player()->startCount() >= 1; }, playWaitMs));
    QAbstractButton* button = view->playPauseButton();
    button->click();
    EXPECT_TRUE(view->player()->isPaused());
    EXPECT_TRUE(button->isChecked()) << "shows play";
    EXPECT_TRUE(button->isVisibleTo(view)) << "a paused clip keeps its button in view";
    button->click();
    EXPECT_FALSE(view->player()->isPaused());
}

} // namespace
