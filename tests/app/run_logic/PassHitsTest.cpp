/*
 * Compares the indexed lookups of a pass with a plain walk over its entries. Each case builds a
 * pass through appends, removals, settling or clearing, and the test then asks for the first entry
 * at a time and the first ringing entry on four lanes. Animations are shared between the entries
 * and the case, so a case can end or stop one after its entry has been stored.
 */
#include "models/run/HitAnimation.h"
#include "models/run/PassHits.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {

// An animation whose state the case sets by hand.
class SetAnimation : public HitAnimation
{
public:
    double value() const override { return 0.5; }
    // A stopped animation is finished for good, whereas one that merely isn't running may still
    // start. An index may forget only the first kind.
    bool running() const override { return isRunning && !isStopped; }
    bool completed() const override { return isCompleted; }
    bool finished() const override { return isCompleted || isStopped; }
    void stop() override { isStopped = true; }

    bool isRunning = true;
    bool isCompleted = false;
    bool isStopped = false;
};

using Animations = std::vector<std::shared_ptr<SetAnimation>>;

// Builds a hit with its lane set by hand and a fresh animation, which is also put at the end of
// the list, so a[i] belongs to the i-th entry made. With a note start the hit also gets a matched
// note with an index of its own.
NoteHit entry(double timestamp, int lane, Animations& animations, std::optional<double> noteStart = std::nullopt)
{
    static int nextIndex = 0;
    NoteHit hit;
    hit.timestamp = timestamp;
    hit.position = lane;
    hit.note = 36 + lane;
    if (noteStart)
        hit.midi = Midi { ++nextIndex, *noteStart, 0, hit.note, 100 };
    animations.push_back(std::make_shared<SetAnimation>());
    hit.animation = animations.back();
    return hit;
}

struct PassCase
{
    // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores and needs it to be unique.
    const char* name;
    std::function<void(PassHits&, Animations&)> build;
};

class PassHitsLookupTest : public ::testing::TestWithParam<PassCase>
{};

// The lookups a hit makes are indexed so that a hit costs the same late in a long song as early in it; they
// must still pick the very entry a walk over the pass in order would, or a duplicate would be judged twice
// or the wrong drum's ringing stopped.
TEST_P(PassHitsLookupTest, PicksTheEntryAWalkInPassOrderPicks)
{
    PassHits pass;
    Animations animations;
    GetParam().build(pass, animations);

    // Adds times that may have no entry, so a lookup that should find nothing is tested too. Lane
    // 3 is left unused by the cases for the same reason.
    std::set<double> times { -1.0, 0.0, 99.0 };
    for (const NoteHit& hit : pass.entries())
        times.insert(hit.timestamp);
    for (int lane = 0; lane < 4; ++lane)
    {
        const auto onLane = [lane](const NoteHit& hit) { return hit.position == lane; };
        for (double time : times)
        {
            const NoteHit* walked = nullptr;
            for (const NoteHit& hit : pass.entries())
                if (hit.timestamp == time && onLane(hit))
                {
                    walked = &hit;
                    break;
                }
            // Compares addresses, not contents: of two equal entries it has to be the first.
            EXPECT_EQ(pass.firstAt(time, onLane), walked) << "lane " << lane << " at " << time;
        }
        const NoteHit* ringing = nullptr;
        for (const NoteHit& hit : pass.entries())
            if (hit.animation && hit.animation->running() && onLane(hit))
            {
                ringing = &hit;
                break;
            }
        EXPECT_EQ(pass.firstRinging(onLane), ringing) << "lane " << lane;
    }
}

INSTANTIATE_TEST_SUITE_P(Passes, PassHitsLookupTest,
    ::testing::Values(PassCase { "Empty", [](PassHits&, Animations&) {} },
        PassCase { "SameTimeOnSeveralLanesAndTwiceOnOne",
            [](PassHits& pass, Animations& a) {
                pass.append(entry(1.0, 0, a));
                pass.append(entry(1.0, 1, a));
                pass.append(entry(1.0, 1, a));
                pass.append(entry(2.0, 1, a));
                // Appended last although its time is the smallest. The order of a pass is that of
                // appending, not of time.
                pass.append(entry(0.0, 2, a));
            } },
        PassCase { "EndedAndStoppedAnimationsAreSkipped",
            [](PassHits& pass, Animations& a) {
                for (int i = 0; i < 6; ++i)
                    pass.append(entry(i * 0.5, i % 2, a));
                // Entries alternate between lanes 0 and 1. On lane 0 the first is completed and
                // the second not started, so the one at 2.0 rings; on lane 1 the first is stopped,
                // so the one at 1.5 does.
                a[0]->isCompleted = true;
                a[0]->isRunning = false;
                a[1]->stop();
                a[2]->isRunning = false; // made, not yet started
            } },
        PassCase { "AStoppedAnimationIsForgottenThenTheNextOneRings",
            [](PassHits& pass, Animations& a) {
                pass.append(entry(1.0, 0, a));
                pass.append(entry(1.5, 0, a));
                // The lookup itself runs before the stop, so it has already settled on the first
                // entry and must move on to the one at 1.5, not to the newest.
                pass.firstRinging([](const NoteHit& hit) { return hit.position == 0; })->animation->stop();
                pass.append(entry(2.0, 0, a));
            } },
        PassCase { "AfterRemovalTheLaterEntriesMovedUp",
            [](PassHits& pass, Animations& a) {
                for (int i = 0; i < 8; ++i)
                    pass.append(entry(1.0 + (i / 2), i % 3, a));
                // Only the very first entry fits, and the other seven move up by one place. The
                // entry appended next is then the only one at 1.0 on lane 0, at the end of the
                // pass.
                pass.removeIf([](const NoteHit& hit, bool) { return hit.timestamp < 2.0 && hit.position == 0; });
                pass.append(entry(1.0, 0, a));
            } },
        PassCase { "SettledEntriesAreFoundAtTheirNotesStart",
            [](PassHits& pass, Animations& a) {
                pass.append(entry(0.98, 1, a, 1.0));
                // The second argument marks a hit kept for the next pass, and removeIf hands that
                // mark to its condition. Here the first entry goes and the two marked ones stay.
                pass.append(entry(3.95, 1, a, 0.0), true);
                pass.append(entry(3.97, 2, a, 0.5), true);
                pass.removeIf([](const NoteHit& hit, bool nextPass) { return !hit.midi || !nextPass; });
                // Moves the kept entries from 3.95 and 3.97 to their notes' starts, 0.0 and 0.5.
                // The append after it has the same time and lane as the first of them, which must
                // still be found before it.
                pass.settleNextPass();
                pass.append(entry(0.0, 1, a));
            } },
        PassCase { "ClearedThenRefilled",
            [](PassHits& pass, Animations& a) {
                pass.append(entry(1.0, 0, a));
                pass.clear();
                pass.append(entry(2.0, 0, a));
                // Before the clearing, time 1.0 stood at the first place; now it is the second. An
                // index that outlived clear() would return the entry at 2.0.
                pass.append(entry(1.0, 0, a));
            } }),
    [](const ::testing::TestParamInfo<PassCase>& info) { return std::string(info.param.name); });

} // namespace
