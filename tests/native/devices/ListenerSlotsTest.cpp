// The listener lists of the device classes: newest first, each listener once, removal during the calls.
#include "Communication/ListenerSlots.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tambrix::test {
namespace {

// A listener that is known by its number; onCall stays empty unless a test wants something to
// happen during the call.
struct Probe
{
    explicit Probe(int probeId) : id(probeId) {}
    int id;
    std::function<void()> onCall;
};

TEST(ListenerSlots, CallsTheNewestFirstAndHoldsEachListenerOnce)
{
    ListenerSlots<Probe> slots;
    Probe a(1), b(2), c(3);
    EXPECT_TRUE(slots.add(&a));
    EXPECT_TRUE(slots.add(&b));
    // A second add of the same pointer is refused and leaves its place unchanged: a is still
    // called last.
    EXPECT_FALSE(slots.add(&a));
    EXPECT_FALSE(slots.add(nullptr));
    EXPECT_TRUE(slots.add(&c));
    std::vector<int> order;
    slots.callNewestFirst([&](Probe& probe) { order.push_back(probe.id); });
    EXPECT_EQ(order, (std::vector<int> { 3, 2, 1 }));
}

TEST(ListenerSlots, AListenerRemovedDuringTheCallsIsSkippedAndNoOtherIsRepeated)
{
    ListenerSlots<Probe> slots;
    Probe a(1), b(2), c(3);
    slots.add(&a);
    slots.add(&b);
    slots.add(&c);
    // c is called first and removes b, so b is skipped and its own onCall never runs. That is why
    // a survives: the order is 3, 1 and two listeners remain.
    c.onCall = [&] { slots.remove(&b); };
    b.onCall = [&] { slots.remove(&a); };
    std::vector<int> order;
    slots.callNewestFirst([&](Probe& probe) {
        order.push_back(probe.id);
        if (probe.onCall)
            probe.onCall();
    });
    EXPECT_EQ(order, (std::vector<int> { 3, 1 }));
    EXPECT_EQ(slots.count(), 2);
}

TEST(ListenerSlots, AFullListMakesRoomFromItsHoles)
{
    // With a capacity of two, c is refused until a has left. It then counts as the newest,
    // although its room came from the oldest listener.
    ListenerSlots<Probe, 2> slots;
    Probe a(1), b(2), c(3);
    slots.add(&a);
    slots.add(&b);
    EXPECT_FALSE(slots.add(&c));
    slots.remove(&a);
    EXPECT_TRUE(slots.add(&c));
    std::vector<int> order;
    slots.callNewestFirst([&](Probe& probe) { order.push_back(probe.id); });
    EXPECT_EQ(order, (std::vector<int> { 3, 2 }));
}

} // namespace
} // namespace tambrix::test
