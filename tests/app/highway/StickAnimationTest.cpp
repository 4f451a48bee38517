// The stick animation stepped with a manual scheduler: the layer table, the foot cycles and stale steps.
#include "utils/Scheduler.h"
#include "widgets/animation/Tween.h"
#include "widgets/playalong/StickAnimationWidget.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Item = ColoredDrumKitItemType;
using Status = Tween::Status;
using namespace std::chrono_literals;

// Puts a manual scheduler and a frame source under the widget: animation time passes where a test
// calls run, and pictures exist once loadFrames has filled the map. Tests build their widgets in
// the test body, after SetUp has installed both.
class StickAnimationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Scheduler::setShared(&scheduler);
        // The span is a view into the vectors held in frames, not a copy, so a sequence must stay
        // in place while a widget may still read it. An asset without an entry yields an empty
        // span.
        StickAnimationWidget::setFrameSource([this](const QString& asset) -> std::span<const QImage> {
            const auto found = frames.find(asset);
            return found == frames.end() ? std::span<const QImage>() : std::span<const QImage>(found->second);
        });
    }
    void TearDown() override
    {
        // The source captures this fixture, so it is replaced before the fixture is destroyed.
        StickAnimationWidget::setFrameSource({});
        Scheduler::setShared(nullptr);
    }

    void loadFrames()
    {
        for (const auto& layer : StickAnimationWidget::layers())
        {
            std::vector<QImage> sequence;
            // 35 pictures have the indexes 0 to 34, the same range the stick and foot values run
            // through.
            for (int i = 0; i < 35; ++i)
            {
                QImage frame(8, 8, QImage::Format_ARGB32_Premultiplied);
                frame.fill(QColor(200, 0, 0));
                sequence.push_back(frame);
            }
            frames[QLatin1String(layer.asset)] = sequence;
        }
    }

    // Steps the scheduler in display frames.
    void run(std::chrono::milliseconds time)
    {
        // The last step is shortened so the total is exact: 500 ms become 31 steps of 16 ms and
        // one of 4 ms.
        for (auto left = time; left > 0ms; left -= 16ms)
            scheduler.advance(std::min<std::chrono::milliseconds>(16ms, left));
    }

    ManualScheduler scheduler;
    std::map<QString, std::vector<QImage>> frames;
};

// No time is run here, so a new widget has to show its layers at full opacity at once, without a
// fade. Items with an empty list are valid and show nothing.
TEST_F(StickAnimationTest, ShowsTheLayersOfItsItem)
{
    // Layers: hi tom, low tom, snare, ride, hand hi-hat, kick foot, hi-hat foot, floor tom, crash.
    const std::map<Item, std::vector<int>> shown = {
        { Item::hiTom, { 0 } },
        { Item::lowTom, { 1 } },
        { Item::snare, { 2 } },
        { Item::ride, { 3 } },
        { Item::openHiHat, { 4, 6 } },
        { Item::closedHiHat, { 4, 6 } },
        { Item::kick, { 5 } },
        { Item::hiHatPedal, { 6 } },
        { Item::lowFloorTom, { 7 } },
        { Item::crash1, { 8 } },
        { Item::china, {} },
        { Item::crash2, {} },
        { Item::hiFloorTom, {} },
    };
    for (const auto& [item, layers] : shown)
    {
        StickAnimationWidget widget(item);
        for (int layer = 0; layer < StickAnimationWidget::layerCount; ++layer)
        {
            const bool expected = std::find(layers.begin(), layers.end(), layer) != layers.end();
            EXPECT_EQ(widget.layerShown(layer), expected) << static_cast<int>(item) << " layer " << layer;
            EXPECT_EQ(widget.layerOpacity(layer), expected ? 1.0 : 0.0);
        }
    }
}

// The value covers 34 in one second, so 500 ms give 17 and 480 ms give about 16.3. One 16 ms step
// moves it by about 0.54, which the tolerance of 1 covers.
TEST_F(StickAnimationTest, TheStickLoopsOnceASecondEvenWithoutALayer)
{
    StickAnimationWidget widget(Item::china);
    run(500ms);
    EXPECT_NEAR(widget.stickValue(), 17, 1);
    run(500ms);
    EXPECT_LT(widget.stickValue(), 2); // jumped back to 0 and running again
    run(480ms);
    EXPECT_NEAR(widget.stickValue(), 16.3, 1);
}

// The same widget is painted before and after loading, so an early paint with empty spans must not
// stop a later one from building the layers. All nine are counted, including the eight that the
// snare does not show.
TEST_F(StickAnimationTest, BuildsLayersOnlyOnceTheirFramesAreLoaded)
{
    StickAnimationWidget widget(Item::snare);
    widget.resize(455, 299);
    QPixmap target(455, 299);
    widget.render(&target);
    EXPECT_EQ(widget.paintedLayers(), 0);

    loadFrames();
    QImage image(455, 299, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget.render(&image);
    EXPECT_EQ(widget.paintedLayers(), 9);
    // Only the snare's box is drawn on: its middle is red, the crash's is not.
    EXPECT_EQ(image.pixelColor(161 + 27, 106 + 46), QColor(200, 0, 0));
    EXPECT_NE(image.pixelColor(154 + 5, 45 + 10), QColor(200, 0, 0));
}

// The clock reads 1000 ms at the closed position, 1990 just before the hold ends, 2010 just after,
// 2160 about half-way through the fade and 2310 once the foot is back at 0. The second closing
// begins after the fade in, by 2610, and has ended by 3610.
TEST_F(StickAnimationTest, TheClosedHiHatFootClosesHoldsFadesAndClosesAgain)
{
    StickAnimationWidget widget(Item::closedHiHat);
    EXPECT_EQ(widget.footStatus(), Status::forward);
    run(1000ms);
    EXPECT_EQ(widget.footStatus(), Status::completed);
    EXPECT_DOUBLE_EQ(widget.footValue(), 34);
    run(990ms);
    EXPECT_FALSE(widget.footHidden()); // holds for a second
    run(20ms);
    EXPECT_TRUE(widget.footHidden());
    run(150ms);
    EXPECT_GT(widget.layerOpacity(6), 0.2); // fading out over 300 ms
    EXPECT_LT(widget.layerOpacity(6), 0.8);
    run(150ms);
    EXPECT_FALSE(widget.footHidden()); // back at the start and fading in
    EXPECT_DOUBLE_EQ(widget.footValue(), 0);
    EXPECT_EQ(widget.footStatus(), Status::dismissed);
    run(300ms);
    EXPECT_EQ(widget.footStatus(), Status::forward);
    run(1000ms);
    EXPECT_EQ(widget.footStatus(), Status::completed); // and round again
}

// Switching during the fade must cancel what the closed cycle still has queued, or its reset would
// throw the foot to 0 in the middle of the opening.
TEST_F(StickAnimationTest, SwitchingToTheOpenHiHatJumpsTheFootAndLeavesTheClosedCycleInert)
{
    StickAnimationWidget widget(Item::closedHiHat);
    run(1000ms + 1000ms + 16ms); // closed, held, now fading out: the next steps are waiting
    ASSERT_TRUE(widget.footHidden());
    widget.setItem(Item::openHiHat);
    EXPECT_FALSE(widget.footHidden());
    EXPECT_EQ(widget.footStatus(), Status::reverse);
    // The tolerance is a little more than the 0.54 that one 16 ms step takes off the value.
    EXPECT_NEAR(widget.footValue(), 34, 0.6);
    run(300ms); // the closed cycle's reset to 0 would fall here
    EXPECT_EQ(widget.footStatus(), Status::reverse);
    EXPECT_LT(widget.footValue(), 34);
    // Opening from 34 for 300 ms takes off about 10.2 and leaves about 23.8, clear of both bounds.
    EXPECT_GT(widget.footValue(), 20);
    run(700ms);
    EXPECT_EQ(widget.footStatus(), Status::dismissed);
    // The open hi-hat mirrors the cycle: hold, fade, jump to 34, fade in, open again.
    run(1000ms + 16ms);
    EXPECT_TRUE(widget.footHidden());
    run(300ms);
    EXPECT_DOUBLE_EQ(widget.footValue(), 34);
    run(300ms);
    EXPECT_EQ(widget.footStatus(), Status::reverse);
}

// Pedal and kick share one foot value: the switch changes which layer is shown at once, but
// neither the value nor its direction. Half a second gives about 17, the next half reaches 34 and
// turns, and a full second leads back to 0 and turns again.
TEST_F(StickAnimationTest, PedalAndKickSwingWithoutPauseAndKeepSwingingAcrossASwitch)
{
    StickAnimationWidget widget(Item::hiHatPedal);
    EXPECT_EQ(widget.footStatus(), Status::forward);
    run(500ms);
    const double midway = widget.footValue();
    widget.setItem(Item::kick); // moving: left alone
    EXPECT_EQ(widget.footStatus(), Status::forward);
    EXPECT_DOUBLE_EQ(widget.footValue(), midway);
    EXPECT_EQ(widget.layerShown(5), true);
    EXPECT_EQ(widget.layerShown(6), false);
    run(500ms);
    EXPECT_EQ(widget.footStatus(), Status::reverse); // at 34 it turned straight back
    run(1000ms);
    EXPECT_EQ(widget.footStatus(), Status::forward);

    // The same item again restarts nothing.
    const double now = widget.footValue();
    widget.setItem(Item::kick);
    EXPECT_DOUBLE_EQ(widget.footValue(), now);
    EXPECT_EQ(widget.footStatus(), Status::forward);
}

// The second flip comes 100 ms into the first fade and starts a full 300 ms of its own. At 299 ms
// the snare is therefore not yet opaque, and at 315 ms both layers have settled.
TEST_F(StickAnimationTest, AFadeFlippedTwiceEndsAtItsLatestTarget)
{
    StickAnimationWidget widget(Item::snare);
    widget.setItem(Item::ride);
    run(100ms);
    widget.setItem(Item::snare);
    run(299ms);
    EXPECT_LT(widget.layerOpacity(2), 1.0); // the whole 300 ms again from where it was
    run(16ms);
    EXPECT_DOUBLE_EQ(widget.layerOpacity(2), 1.0);
    EXPECT_DOUBLE_EQ(widget.layerOpacity(3), 0.0);
}

// At 1000 ms the foot has just closed and its hold is queued. The 3000 ms afterwards outlast the
// rest of the cycle, so a step that queued another one after the delete would show in the final
// count.
TEST_F(StickAnimationTest, StepsWaitingWhenThePictureGoesDoNothing)
{
    auto* widget = new StickAnimationWidget(Item::closedHiHat);
    run(1000ms);
    EXPECT_GT(scheduler.pendingCount(), 0u);
    delete widget;
    run(3000ms);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// The tween lasts 100 ms, and ten steps of 16 ms make 160 ms, enough to pass either end.
TEST(TweenStatus, RepeatsAndReportsItsStatus)
{
    ManualScheduler scheduler;
    Scheduler::setShared(&scheduler);
    {
        Tween tween(100);
        std::vector<Status> seen;
        QObject::connect(&tween, &Tween::statusChanged, [&](Status s) { seen.push_back(s); });
        tween.forward();
        for (int i = 0; i < 10; ++i)
            scheduler.advance(16ms);
        EXPECT_EQ(seen, (std::vector<Status> { Status::forward, Status::completed }));
        tween.reverse();
        for (int i = 0; i < 10; ++i)
            scheduler.advance(16ms);
        EXPECT_EQ(seen.back(), Status::dismissed);
        // Setting a value at an end of the range changes the status without any time passing.
        tween.setValue(1);
        EXPECT_EQ(tween.status(), Status::completed);
        tween.setValue(0.5); // a jump inside the range keeps the status
        EXPECT_EQ(tween.status(), Status::completed);

        seen.clear();
        tween.setValue(0);
        tween.repeat();
        // 320 ms cover more than three rounds, yet forward is reported once and completed not at
        // all, since a repeating tween does not finish.
        for (int i = 0; i < 20; ++i)
            scheduler.advance(16ms);
        EXPECT_TRUE(tween.isRunning());
        EXPECT_EQ(seen, (std::vector<Status> { Status::dismissed, Status::forward }));
        tween.stop();
        EXPECT_FALSE(tween.isRunning());
    }
    // The tween's scope has closed by now, so it is gone before the scheduler is taken away.
    Scheduler::setShared(nullptr);
}

} // namespace
