/*
 * Exercises message passing at two levels: values posted to a native port from any thread, and
 * named method calls between the host and application ends of a messenger. Port messages and
 * replies are delivered only while the main loop runs, so a test first sends, then pumps the loop
 * until its condition holds, and only then reads what the callbacks stored. The last test covers
 * the exception, calls that may be handled before the sending call returns.
 */
#include "InProcessMessenger.h"
#include "MethodChannel.h"
#include "NativeTestSupport.h"
#include "NativeValue.h"
#include "PortRegistry.h"
#include "ReceivePort.h"

#include <gtest/gtest.h>

#include <thread>

using namespace tambrix;

// Order is promised only within one posting thread; the two streams may interleave in any way.
TEST(NativeMessaging, MessagesFromTwoThreadsArriveOnMainThreadInPerThreadOrder)
{
    const auto* api = PortRegistry::api();
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::pair<int32_t, int32_t>> received; // (thread, sequence)
    bool allOnMainThread = true;
    // The vector needs no lock as long as this callback runs on the main thread, which also does
    // the reading. The flag checks that very assumption.
    ReceivePort port(*api, [&](const NativeValue& message) {
        allOnMainThread = allOnMainThread && std::this_thread::get_id() == mainThread;
        const auto& items = message.as<NativeValue::Array>();
        received.emplace_back(items[1].as<int32_t>(), items[2].as<int32_t>());
    });
    ASSERT_TRUE(port.isOpen());

    constexpr int perThread = 500;
    auto poster = [&](int32_t thread) {
        for (int32_t i = 0; i < perThread; ++i)
            postNativeValue(*api, port.id(), NativeValue::Array { "tick", thread, i });
    };
    std::thread first(poster, 1);
    std::thread second(poster, 2);
    // Both threads end before the loop is pumped, so their messages have to outlive the threads
    // that posted them.
    first.join();
    second.join();

    ASSERT_TRUE(test::runMainLoopUntil([&] { return received.size() == 2 * perThread; }));
    EXPECT_TRUE(allOnMainThread);
    // Threads are numbered 1 and 2, so slot 0 stays unused. Each slot holds the next number
    // expected from its thread: 0, then 1, up to 499. A lost, repeated or swapped message breaks
    // the comparison.
    int32_t next[3] = { 0, 0, 0 };
    for (const auto& [thread, sequence] : received)
        EXPECT_EQ(sequence, next[thread]++);
}

// A null value doubles as the sign that nothing has arrived yet. That works because the message
// sent is an array, never null itself.
TEST(NativeMessaging, PostCopiesEveryValueType)
{
    const auto* api = PortRegistry::api();
    NativeValue got;
    ReceivePort port(*api, [&](const NativeValue& message) { got = message; });
    // 1LL << 40 does not fit in 32 bits, so narrowing would show. The text has a character of more
    // than one byte, and the null and the empty array check values without content.
    const NativeValue sent = NativeValue::Array { NativeValue(), true, int32_t { -3 }, int64_t { 1LL << 40 }, 2.5,
                                                  "tëxt", NativeValue::Bytes { 1, 2, 3 }, NativeValue::Array {} };
    {
        auto temporary = sent; // the post must not keep pointers into the caller's message
        ASSERT_TRUE(postNativeValue(*api, port.id(), temporary));
    }
    ASSERT_TRUE(test::runMainLoopUntil([&] { return !got.isNull(); }));
    EXPECT_EQ(got, sent);
}

// A true result means the message was accepted, not that it will be delivered: the queued one is
// accepted and then lost when its port closes.
TEST(NativeMessaging, UnknownOrClosedPortIsRefused)
{
    const auto* api = PortRegistry::api();
    EXPECT_FALSE(postNativeValue(*api, 987654321, NativeValue("lost")));

    int delivered = 0;
    auto port = std::make_unique<ReceivePort>(*api, [&](const NativeValue&) { ++delivered; });
    const auto id = port->id();
    ASSERT_TRUE(postNativeValue(*api, id, NativeValue("queued")));
    port.reset(); // closed while the message is on its way
    EXPECT_FALSE(postNativeValue(*api, id, NativeValue("late")));
    // The loop must run here, or a count of 0 would prove nothing about the queued message.
    test::runMainLoopFor(50);
    EXPECT_EQ(delivered, 0);
}

// Both channels carry the same name on opposite ends of one messenger, which is how a call finds
// its counterpart. The messenger is declared first because the others are built from it, and so it
// is destroyed last.
class MethodChannelTest : public ::testing::Test
{
protected:
    InProcessMessenger messenger;
    BinaryMessengerClient application { *messenger.applicationApi() };
    MethodChannel host { messenger.hostSide(), "com.tambrix" };
    MethodChannel app { application, "com.tambrix" };

    // Turns a call with a later reply into one that returns it. The loop runs only after the check
    // that no reply came early. If none comes at all, the caller gets an error value to compare
    // instead of an empty optional.
    MethodReply call(MethodChannel& from, const std::string& method, EncodableValue arguments = {})
    {
        std::optional<MethodReply> reply;
        from.invokeMethod(method, std::move(arguments), [&](MethodReply r) { reply = std::move(r); });
        EXPECT_FALSE(reply.has_value()) << "replies arrive later than the call returns";
        EXPECT_TRUE(test::runMainLoopUntil([&] { return reply.has_value(); }));
        return reply.value_or(MethodReply::error("no reply"));
    }
};

// The handler picks its reply by method name, and a name it does not know, such as saveVideo,
// falls through to notImplemented. Success without a value reaches the caller as null.
TEST_F(MethodChannelTest, EachReplyKindReachesTheCaller)
{
    host.setMethodCallHandler([](const MethodCall& methodCall, std::shared_ptr<MethodChannel::Result> result) {
        if (methodCall.method == "value")
            result->success(*methodCall.arguments.find("x"));
        else if (methodCall.method == "empty")
            result->success();
        else if (methodCall.method == "fail")
            result->error("oops", "it failed");
        else
            result->notImplemented();
    });

    const auto value = call(app, "value", EncodableMap { { "x", int32_t { 5 } } });
    EXPECT_EQ(value.kind, MethodReply::Kind::Success);
    EXPECT_EQ(value.value, EncodableValue(int32_t { 5 }));

    const auto empty = call(app, "empty");
    EXPECT_EQ(empty.kind, MethodReply::Kind::Success);
    EXPECT_TRUE(empty.value.isNull());

    const auto failed = call(app, "fail");
    EXPECT_EQ(failed.kind, MethodReply::Kind::Error);
    EXPECT_EQ(failed.errorCode, "oops");

    EXPECT_EQ(call(app, "saveVideo").kind, MethodReply::Kind::NotImplemented);
}

// The same helper serves both directions, since it takes the calling channel as a parameter.
TEST_F(MethodChannelTest, BothDirectionsAndUnhandledChannels)
{
    std::string seen;
    app.setMethodCallHandler([&](const MethodCall& methodCall, std::shared_ptr<MethodChannel::Result> result) {
        seen = methodCall.arguments.find("args")->as<std::string>();
        result->success(EncodableMap {});
    });
    EXPECT_EQ(call(host, "menuInvoked", EncodableMap { { "args", "pause play" } }).kind, MethodReply::Kind::Success);
    EXPECT_EQ(seen, "pause play");

    // No handler on the host side: not implemented, never a hang.
    EXPECT_EQ(call(app, "anything").kind, MethodReply::Kind::NotImplemented);

    // A handler that drops its result unanswered still completes the call.
    host.setMethodCallHandler([](const MethodCall&, std::shared_ptr<MethodChannel::Result>) {});
    // The handler keeps no copy of the result, so the last reference goes when it returns, and
    // that completes the call.
    EXPECT_EQ(call(app, "dropped").kind, MethodReply::Kind::NotImplemented);
}

// A key's call is handled within the host's call only when that overtakes nothing: a message or reply still
// queued, a handler running, or another thread sends it the queued way, in its order.
TEST_F(MethodChannelTest, AtOnceCallsNeverOvertakeQueuedMessages)
{
    std::vector<std::string> handled;
    app.setMethodCallHandler([&](const MethodCall& methodCall, std::shared_ptr<MethodChannel::Result> result) {
        handled.push_back(methodCall.method);
        // Sent while this handler is still running, so it has to be queued and not handled inside
        // it.
        if (methodCall.method == "nested")
            host.invokeMethodAtOnce("fromHandler");
        result->success();
    });
    // Counts everything handled since the last clear, including calls handled at once. After
    // "nested" it therefore waits for 2, not for 1 more.
    auto drain = [&](size_t count) { EXPECT_TRUE(test::runMainLoopUntil([&] { return handled.size() == count; })); };

    std::optional<MethodReply> reply;
    host.invokeMethodAtOnce("alone", {}, [&](MethodReply r) { reply = std::move(r); });
    EXPECT_EQ(handled, std::vector<std::string>({ "alone" })) << "nothing waited: handled within the call";
    EXPECT_FALSE(reply.has_value()) << "the reply still comes later";
    ASSERT_TRUE(test::runMainLoopUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->kind, MethodReply::Kind::Success);

    handled.clear();
    // Still waiting when the key is sent, because the loop has not run in between. The key gives
    // up its immediate handling to stay behind it.
    host.invokeMethod("kitChange");
    host.invokeMethodAtOnce("key");
    EXPECT_TRUE(handled.empty()) << "a queued message waits before the key";
    drain(2);
    EXPECT_EQ(handled, std::vector<std::string>({ "kitChange", "key" }));

    handled.clear();
    host.invokeMethodAtOnce("nested");
    EXPECT_EQ(handled, std::vector<std::string>({ "nested" })) << "no handler runs inside another";
    drain(2);
    EXPECT_EQ(handled, std::vector<std::string>({ "nested", "fromHandler" }));

    handled.clear();
    std::thread other([&] { host.invokeMethodAtOnce("fromAnotherThread"); });
    // After the join nothing else touches the list, so it can be read without a lock. It is still
    // empty because the call was queued for the main thread.
    other.join();
    EXPECT_TRUE(handled.empty()) << "handlers run on the main thread only";
    drain(1);
}
