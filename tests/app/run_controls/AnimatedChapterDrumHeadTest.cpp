/*
 * Checks the turn of the drum head twice: as a bare transform applied to points, and as an
 * animation of two widgets stepped on a manual scheduler. A passed head goes from grey to earned,
 * while a failed one shown beside it must stay still.
 */
#include "utils/SchedulerDelay.h"
#include "widgets/playalong/AnimatedChapterDrumHeadWidget.h"

#include "AppTestSupport.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

TEST(AnimatedChapterDrumHeadTest, TheTurnFoldsTheHeadEdgeOnAtAQuarterAndRestoresItAtTheEnd)
{
    // The point lies 50 to the right of the centre, so a quarter turn brings its x to 90, half a
    // turn to 90 - 50 = 40 and a full turn back to 140.
    const QPointF centre(90, 90);
    const QPointF right(140, 90);
    EXPECT_EQ(AnimatedChapterDrumHeadWidget::turn(0, centre).map(right), right);
    EXPECT_NEAR(AnimatedChapterDrumHeadWidget::turn(0.25, centre).map(right).x(), 90, 1e-9) << "edge on";
    const QPointF half = AnimatedChapterDrumHeadWidget::turn(0.5, centre).map(right);
    EXPECT_NEAR(half.x(), 40, 1e-9) << "mirrored at half a turn";
    const QPointF end = AnimatedChapterDrumHeadWidget::turn(1, centre).map(right);
    EXPECT_NEAR(end.x(), right.x(), 1e-9);
    EXPECT_NEAR(end.y(), right.y(), 1e-9);
    // The perspective: at an eighth of a turn the right edge comes nearer and stands taller than the left.
    const QTransform eighth = AnimatedChapterDrumHeadWidget::turn(0.125, centre);
    // Both edges are 100 tall before the turn, so a difference in height comes from the
    // perspective alone.
    const double leftHeight = eighth.map(QPointF(40, 140)).y() - eighth.map(QPointF(40, 40)).y();
    const double rightHeight = eighth.map(QPointF(140, 140)).y() - eighth.map(QPointF(140, 40)).y();
    EXPECT_GT(rightHeight, leftHeight);
}

TEST(AnimatedChapterDrumHeadTest, APassedHeadTurnsOnce300MsAfterItIsShownAndEndsEarned)
{
    ManualScheduler scheduler;
    // The widgets live in an inner block, so they are gone before the shared scheduler is reset.
    Scheduler::setShared(&scheduler);
    {
        AnimatedChapterDrumHeadWidget passed(QString(), true);
        AnimatedChapterDrumHeadWidget failed(QString(), false);
        passed.show();
        failed.show();
        EXPECT_FALSE(passed.earnedLookShown()) << "the grey head first";
        scheduler.advance(std::chrono::milliseconds(299));
        EXPECT_EQ(passed.animationValue(), 0);
        // 299 + 20 * 16 = 619 ms since showing, or 319 ms after the start at 300.
        for (int i = 0; i < 20; ++i)
            scheduler.advance(std::chrono::milliseconds(16));
        EXPECT_GT(passed.animationValue(), 0.5);
        EXPECT_TRUE(passed.earnedLookShown());
        for (int i = 0; i < 20; ++i)
            scheduler.advance(std::chrono::milliseconds(16));
        EXPECT_EQ(passed.animationValue(), 1);
        EXPECT_EQ(failed.animationValue(), 0);
        EXPECT_FALSE(failed.earnedLookShown());
        const QImage shot = passed.grab().toImage();
        QDir().mkpath("artefacts");
        shot.save("artefacts/animated-drum-head.png");
        EXPECT_EQ(shot.size(), passed.size() * shot.devicePixelRatio());
    }
    Scheduler::setShared(nullptr);
}
