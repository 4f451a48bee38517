/*
 * Pins how a reported hover state becomes a committed one: a report is followed by a 150 ms delay,
 * and when that ends the state is committed only if it is still the pending one for its id.
 * SteppedTime moves clock and scheduler by hand, so due times are exact to the millisecond.
 */
#include "SteppedTime.h"
#include "models/provider/HoverModel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

struct HoverModelTest : ::testing::Test
{
    SteppedTime time;
    HoverModel model { time.clock, time.scheduler };
    // Declared after the model, because it connects to the model's signal on construction.
    QSignalSpy changes { &model, &HoverTarget::changed };
};

TEST_F(HoverModelTest, AStateIsCommittedWhenItStillHolds150MsLater)
{
    model.handleHoverStateChanged("AA:BB", 3);
    time.advance(149);
    EXPECT_FALSE(model.committedState("AA:BB"));
    time.advance(1);
    EXPECT_EQ(model.committedState("AA:BB"), 3);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(HoverModelTest, OnlyTheLastOfTwoQuickReportsIsCommitted)
{
    model.handleHoverStateChanged("AA:BB", 3);
    time.advance(100);
    model.handleHoverStateChanged("AA:BB", 4);
    time.advance(60); // the first report's delay ends: 3 is no longer pending
    EXPECT_FALSE(model.committedState("AA:BB"));
    EXPECT_EQ(changes.count(), 0);
    time.advance(100);
    EXPECT_EQ(model.committedState("AA:BB"), 4);
    EXPECT_EQ(changes.count(), 1);
    // Committing leaves the pending entry in place.
    EXPECT_EQ(model.pending().at("AA:BB"), 4);
}

TEST_F(HoverModelTest, TheSameStateReportedAgainIsCommittedByEachDelayThatFindsItPending)
{
    // The reports come in at 0, 50 and 100 ms, so their delays end at 150, 200 and 250 ms. The
    // repeated 7 notifies again although the committed value stays the same.
    model.handleHoverStateChanged("0", 7);
    time.advance(50);
    model.handleHoverStateChanged("0", 7);
    time.advance(50);
    model.handleHoverStateChanged("1", 2);
    time.advance(50); // first "0" report due
    EXPECT_EQ(changes.count(), 1);
    time.advance(50); // second "0" report due
    EXPECT_EQ(changes.count(), 2);
    time.advance(50); // "1" due
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(model.committed(), (std::map<QString, int> { { "0", 7 }, { "1", 2 } }));
    // One timer at a time, whatever the number of reports.
    EXPECT_EQ(time.scheduler.pendingCount(), 0u);
}

TEST_F(HoverModelTest, AStreamOfReportsKeepsOneTimer)
{
    // Reports 10 ms apart leave many delays of 150 ms open at once, yet the scheduler may hold
    // only a single timer for them.
    for (int sample = 0; sample < 20; ++sample)
    {
        model.handleHoverStateChanged("0", sample % 2);
        time.advance(10);
        EXPECT_LE(time.scheduler.pendingCount(), 1u);
    }
}

TEST_F(HoverModelTest, ListedDeviceIdsPruneTheCommittedStatesAndKeepThePendingOnes)
{
    model.handleHoverStateChanged("AA:BB", 1);
    model.handleHoverStateChanged("CC:DD", 2);
    model.handleHoverStateChanged("0", 5);
    time.advance(150);
    changes.clear();

    // CC:DD and 0 are missing from the list and leave the committed states together, with one
    // notification for both.
    model.updateDevices({ "AA:BB" });
    EXPECT_EQ(model.committed(), (std::map<QString, int> { { "AA:BB", 1 } }));
    EXPECT_EQ(model.pending().size(), 3u);
    EXPECT_EQ(changes.count(), 1);

    model.updateDevices({});
    EXPECT_TRUE(model.committed().empty());
    EXPECT_EQ(changes.count(), 2);
}
