/*
 * Plays a Tween against a hand-advanced scheduler, so its phases and pace are checked at exact
 * times without waiting. The fixture shares its scheduler before the test body and withdraws it
 * afterwards, since the shared pointer must not outlast the member. The tests alternate between
 * starting a run and moving time on.
 */
#include "utils/Scheduler.h"
#include "widgets/animation/Tween.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

class TweenStatus : public ::testing::Test
{
protected:
    void SetUp() override { Scheduler::setShared(&scheduler); }
    void TearDown() override { Scheduler::setShared(nullptr); }
    ManualScheduler scheduler;
};

TEST_F(TweenStatus, ReportsEveryPhaseOfARunForwardAndBack)
{
    Tween tween(1700);
    std::vector<Tween::Status> seen;
    QObject::connect(&tween, &Tween::statusChanged, [&](Tween::Status s) { seen.push_back(s); });
    EXPECT_EQ(tween.status(), Tween::Status::dismissed);
    tween.forward();
    scheduler.advance(1700ms);
    EXPECT_EQ(tween.value(), 1.0);
    tween.reverse();
    scheduler.advance(1700ms);
    EXPECT_EQ(seen, (std::vector { Tween::Status::forward, Tween::Status::completed, Tween::Status::reverse,
                        Tween::Status::dismissed }));
}

TEST_F(TweenStatus, ADurationChangedBetweenRunsSetsThePaceOfTheNextRun)
{
    Tween tween(1700);
    tween.forward();
    scheduler.advance(850ms);
    EXPECT_NEAR(tween.value(), 0.5, 0.02);
    // The rest of the way in the remaining part of 425 ms, as a choice on the hub does.
    tween.stop();
    tween.setDuration(425);
    tween.forward();
    // Half the way at 425 ms for the whole takes 212.5 ms: 200 ms falls short, 213 ms arrives.
    scheduler.advance(200ms);
    EXPECT_LT(tween.value(), 1.0);
    scheduler.advance(13ms);
    EXPECT_EQ(tween.value(), 1.0);
    EXPECT_EQ(tween.status(), Tween::Status::completed);
    tween.setDuration(1700);
    tween.reverse();
    // The way back is a full one at 1700 ms, so 1600 ms leaves a rest.
    scheduler.advance(1600ms);
    EXPECT_GT(tween.value(), 0.0);
    scheduler.advance(100ms);
    EXPECT_EQ(tween.status(), Tween::Status::dismissed);
}
