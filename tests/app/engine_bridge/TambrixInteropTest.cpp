/*
 * Checks the bridge that links the application to the native engine and to the host, using a fake
 * engine and an in-process messenger. Calls for the engine wait in the sender until the engine
 * posts that its set-up is complete and are then replayed in order, while calls for the host go
 * over a method channel at once and bring back a reply. The fake engine's state is shared by the
 * whole process, so the fixture resets it before and after each test. Messages and replies arrive
 * through the event loop, so tests must run it before they check results.
 */
#include "AppTestSupport.h"
#include "FakeEngine.h"
#include "InProcessMessenger.h"
#include "PortRegistry.h"
#include "services/TambrixInterop.h"
#include "utils/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using fake_engine::Call;
using tambrix::EncodableMap;
using tambrix::EncodableValue;
using tambrix::MethodReply;
using tambrix::NativeValue;
using ::testing::ElementsAre;

namespace {

// Supplies a fixed instrument list, which the tests then expect unchanged as the argument of
// loadInstruments.
QCoro::Task<QString> selectedLibrarySounds() { co_return QStringLiteral("[\"Standard\"]"); }

} // namespace

class TambrixInteropTest : public ::testing::Test
{
protected:
    TambrixInteropTest()
    {
        fake_engine::reset();
        // Records each call before answering it. One method is answered with notImplemented, so a
        // test can see that a refusal reaches the caller as its own kind of reply and not as a
        // success.
        host.setMethodCallHandler([this](const tambrix::MethodCall& call, auto result) {
            hostCalls.push_back(call);
            if (call.method == "requestAndroidPermissions")
                result->notImplemented();
            else
                result->success(EncodableValue(true));
        });
    }

    ~TambrixInteropTest() override { fake_engine::reset(); }

    std::unique_ptr<TambrixInterop> createBridge(TambrixInteropSender::SymbolLookup symbols = {})
    {
        // The environment points at the fixture's messenger and settings, so the bridge must not
        // outlive the test. With an empty symbol lookup the bridge still binds the fake engine's
        // functions; a lookup passed in decides what is found.
        TambrixInterop::Environment environment;
        environment.nativeApi = tambrix::PortRegistry::api();
        environment.messenger = &messenger.applicationSide();
        environment.symbols = std::move(symbols);
        environment.settings = &settings;
        environment.instrumentList = &selectedLibrarySounds;
        return std::make_unique<TambrixInterop>(std::move(environment));
    }

    // The engine's calls after the two set-up calls.
    static std::vector<Call> engineCalls()
    {
        const auto& all = fake_engine::calls();
        std::vector<Call> result;
        // Filters by name and not by position, so the result is also right when the first set-up
        // call fails and the second is never made.
        for (const auto& call : all)
            if (call.name != "InitializeEngineApi" && call.name != "SetEngineMessagePort")
                result.push_back(call);
        return result;
    }

    void finishSetUp(TambrixInterop& bridge)
    {
        // Posting only hands the message over; initialized() turns true once the event loop has
        // delivered it, hence the wait.
        ASSERT_TRUE(fake_engine::postSetupComplete());
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return bridge.sender().initialized(); }));
    }

    // Declaration order matters: home supplies the path for settings, and messenger supplies the
    // host side for the channel. Members are built in this order and destroyed in reverse.
    tambrix::test::IsolatedHome home;
    SettingsStore settings { home.path() + "/settings.ini" };
    tambrix::InProcessMessenger messenger;
    tambrix::MethodChannel host { messenger.hostSide(), "com.tambrix" };
    std::vector<tambrix::MethodCall> hostCalls;
};

TEST_F(TambrixInteropTest, StartsNativeMessagingAndBindsEveryItemByName)
{
    auto bridge = createBridge();
    EXPECT_TRUE(bridge->nativeMessagingStarted());
    // An assertion that stops the test, because the next lines index the first two calls.
    ASSERT_GE(fake_engine::calls().size(), 2u);
    EXPECT_EQ(fake_engine::calls()[0].name, "InitializeEngineApi");
    EXPECT_EQ(fake_engine::calls()[1].name, "SetEngineMessagePort");
    EXPECT_EQ(fake_engine::nativeApi(), tambrix::PortRegistry::api());
    EXPECT_NE(fake_engine::messagePort(), TAMBRIX_ILLEGAL_PORT);

    // The loop shows that each listed item is bound, and the count shows that the list has 43
    // items. Adding an item therefore means raising that number.
    size_t bound = 0;
    for (const auto item : allInteropSenderItems())
    {
        EXPECT_TRUE(bridge->sender().isBound(item)) << interopSenderItemName(item);
        bound += bridge->sender().isBound(item) ? 1 : 0;
    }
    EXPECT_EQ(bound, 43u);
    EXPECT_STREQ(interopSenderItemName(InteropSenderItem::stopRequestingDevices), "stopRequestingDevices");
    EXPECT_STREQ(interopSenderItemName(InteropSenderItem::applicationMoveToForeground), "applicationMoveToForeground");
}

TEST_F(TambrixInteropTest, HoldsEngineCallsUntilSetupCompleteAndReplaysThemInOrder)
{
    // With this flag set, requestSensors heads the replayed calls; without it only the sounds are
    // requested, as the next test shows.
    settings.setBool("didConnectToDevices", true);
    auto bridge = createBridge();
    auto& sender = bridge->sender();
    sender.playNote(38);
    sender.setVolume(3, 0.5);
    sender.sendMusicFiles(std::nullopt, QByteArray("inst"), false);
    sender.setSensorPlacement(true, "a1:b2");
    sender.setupDrumKit("{\"kit\":\"Jazz\"}");
    sender.startFota(QByteArray("\x01\x02\x03", 3), 2, 7);
    sender.setDrumKitPad({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13 }, true);
    EXPECT_TRUE(engineCalls().empty());
    EXPECT_FALSE(sender.initialized());

    finishSetUp(*bridge);
    sender.playSong(); // straight through now
    sender.setPedalPlayingStyle(true, 1, 2, 3);

    // Thirteen 32-bit integers and then the flag, which stays a bool here, whereas
    // setSensorPlacement sends its flag as the integer 1.
    std::vector<NativeValue> pad;
    for (int32_t i = 1; i <= 13; ++i)
        pad.emplace_back(i);
    pad.emplace_back(true);
    // The bridge's own two requests come before the calls made by the test. A byte buffer is
    // followed by its length, so "inst" brings a 4, and a missing buffer goes out as an empty
    // value with length 0. The integer widths are part of the comparison: startFota's length is
    // 64-bit, the lengths in sendMusicFiles are 32-bit.
    const std::vector<Call> expected {
        { "requestSensors", {} },
        { "loadInstruments", { "[\"Standard\"]" } },
        { "playNote", { int32_t { 38 } } },
        { "setVolume", { int32_t { 3 }, 0.5 } },
        { "sendMusicFiles", { NativeValue(), int32_t { 0 }, NativeValue::Bytes { 'i', 'n', 's', 't' }, int32_t { 4 },
                              int32_t { 0 } } },
        { "setSensorPlacement", { int32_t { 1 }, "a1:b2" } },
        { "setupDrumKit", { "{\"kit\":\"Jazz\"}" } },
        { "startFota", { NativeValue::Bytes { 1, 2, 3 }, int64_t { 3 }, int32_t { 2 }, int32_t { 7 } } },
        { "setDrumKitPad", pad },
        { "playSong", {} },
        { "setPedalPlayingStyle", { true, int32_t { 1 }, int32_t { 2 }, int32_t { 3 } } },
    };
    EXPECT_EQ(engineCalls(), expected);
    EXPECT_EQ(sender.pendingCallCount(), 0u);

    // A second "setupComplete" changes nothing.
    ASSERT_TRUE(fake_engine::postSetupComplete());
    // The condition never holds, so this runs the event loop until the limit is reached. Without
    // it the count would be compared before the second message had been delivered.
    tambrix::test::runEventLoopUntil([] { return false; }, 30);
    EXPECT_EQ(engineCalls().size(), expected.size());
}

TEST_F(TambrixInteropTest, WithoutAConnectedDeviceOnlyTheSoundsAreRequested)
{
    auto bridge = createBridge();
    finishSetUp(*bridge);
    EXPECT_EQ(engineCalls(), (std::vector<Call> { { "loadInstruments", { "[\"Standard\"]" } } }));
}

TEST_F(TambrixInteropTest, ChannelCallsGoOutAtOnceAndCarryTheHostsReply)
{
    auto bridge = createBridge();
    auto& sender = bridge->sender();
    const auto toggled = QCoro::waitFor(sender.toggleFingerDrummingOnPlatform(true));
    EXPECT_EQ(toggled.kind, MethodReply::Kind::Success);
    EXPECT_FALSE(sender.initialized()); // not held behind the engine's set-up

    const auto download = QCoro::waitFor(sender.downloadBinaryFileOnPlatform("https://x/y.mid", "{\"a\":\"b\"}"));
    EXPECT_EQ(download.kind, MethodReply::Kind::Success);
    const auto refused = QCoro::waitFor(sender.requestAndroidPermissions());
    EXPECT_EQ(refused.kind, MethodReply::Kind::NotImplemented);
    EXPECT_TRUE(QCoro::waitFor(sender.isBluetoothPermissionGranted()));
    sender.recordingStopped("a.wav", "v.mp4", 1);
    // recordingStopped is not awaited, so the event loop has to run until its call arrives. Five
    // calls were made but four reach the host: the Bluetooth question is answered without asking
    // it.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return hostCalls.size() == 4; }));

    EXPECT_EQ(hostCalls[0].method, "toggleFingerDrumming");
    EXPECT_EQ(hostCalls[0].arguments, EncodableValue(EncodableMap { { EncodableValue("enabled"), EncodableValue(true) } }));
    EXPECT_EQ(hostCalls[1].method, "downloadBinaryFileOnPlatform");
    EXPECT_EQ(hostCalls[1].arguments, EncodableValue(EncodableMap { { EncodableValue("url"), EncodableValue("https://x/y.mid") },
                                                                    { EncodableValue("headers"), EncodableValue("{\"a\":\"b\"}") } }));
    EXPECT_EQ(hostCalls[2].method, "requestAndroidPermissions");
    EXPECT_EQ(hostCalls[3].method, "recordingStopped");
    EXPECT_EQ(hostCalls[3].arguments.find("orientation")->as<int32_t>(), 1);
    EXPECT_TRUE(engineCalls().empty());
}

TEST_F(TambrixInteropTest, TakesTheHostsMessengerInItsCForm)
{
    TambrixInterop::Environment environment;
    environment.nativeApi = tambrix::PortRegistry::api();
    // Only the C interface is set and the messenger object is left out, so both the call and its
    // reply must have travelled through that interface.
    environment.messengerApi = messenger.applicationApi();
    environment.settings = &settings;
    TambrixInterop bridge(environment);
    EXPECT_EQ(QCoro::waitFor(bridge.sender().startPracticeMode()).kind, MethodReply::Kind::Success);
    ASSERT_EQ(hostCalls.size(), 1u);
    EXPECT_EQ(hostCalls[0].method, "startPracticeMode");
}

TEST_F(TambrixInteropTest, MessagingThatFailsToStartKeepsEveryEngineCallHeld)
{
    // Has to come before the bridge is created, as creating it already calls InitializeEngineApi.
    // After the failing result the message port is not handed over, which the list of call names
    // confirms.
    fake_engine::setInitializeResult(-1);
    auto bridge = createBridge();
    EXPECT_FALSE(bridge->nativeMessagingStarted());
    EXPECT_THAT(fake_engine::callNames(), ElementsAre("InitializeEngineApi"));
    EXPECT_TRUE(bridge->sender().isBound(InteropSenderItem::playNote)); // binding still runs
    bridge->sender().playNote(38);
    EXPECT_EQ(bridge->sender().pendingCallCount(), 2u); // the sounds of the first requests, then the note

    // Channel calls still go out, but the host's calls find no handler.
    EXPECT_EQ(QCoro::waitFor(bridge->sender().stopPlayingSong()).kind, MethodReply::Kind::Success);
    MethodReply answer;
    bool answered = false;
    host.invokeMethod("keyboardChanged", {}, [&](MethodReply reply) {
        answer = std::move(reply);
        answered = true;
    });
    // The callback writes to locals by reference, so the loop must run until it has fired. If no
    // reply comes, the test stops here and does not read an unset answer.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return answered; }));
    EXPECT_EQ(answer.kind, MethodReply::Kind::NotImplemented);
    EXPECT_TRUE(engineCalls().empty());
}

TEST_F(TambrixInteropTest, AProcessWithoutTheExportsBindsNothingAndHoldsEverything)
{
    auto bridge = createBridge([](const char*) -> void* { return nullptr; });
    EXPECT_FALSE(bridge->nativeMessagingStarted());
    for (const auto item : allInteropSenderItems())
        EXPECT_FALSE(bridge->sender().isBound(item));
    // Called directly, because with nothing bound there is no engine to post the message.
    bridge->sender().setupCompleted(); // even a ready engine cannot be reached
    bridge->sender().playNote(38);
    // Reads the raw list and not engineCalls(), which would hide the two set-up calls; here even
    // those must be missing.
    EXPECT_TRUE(fake_engine::calls().empty());
}

TEST_F(TambrixInteropTest, MessagesAndHostCallsWithoutTheirModelsChangeNothing)
{
    auto bridge = createBridge();
    // A well-formed message: the method name first, then its arguments. The bridge was given no
    // model to take it, so it must pass without effect.
    ASSERT_TRUE(fake_engine::postToApplication(NativeValue::Array { "handleNoteOn", "a", int32_t { 10 }, int32_t { 38 } }));
    ASSERT_TRUE(fake_engine::postToApplication(NativeValue(int32_t { 7 }))); // not a list: dropped
    ASSERT_TRUE(fake_engine::postToApplication(NativeValue::Array {}));
    // The assertions above only show that the messages were posted. They are handled while the
    // loop runs here, and none of them may count as the end of the set-up.
    tambrix::test::runEventLoopUntil([] { return false; }, 30);
    EXPECT_FALSE(bridge->sender().initialized());

    MethodReply answer;
    bool answered = false;
    host.invokeMethod("keyboardMac", EncodableMap { { EncodableValue("value"), EncodableValue("a") } },
                      [&](MethodReply reply) {
                          answer = std::move(reply);
                          answered = true;
                      });
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return answered; }));
    // No drum-kit model yet: nothing is played, and the call is answered with an empty map.
    EXPECT_EQ(answer.kind, MethodReply::Kind::Success);
    // Success alone would also fit a reply without a value, so the empty map is checked as well.
    EXPECT_EQ(answer.value, EncodableValue(EncodableMap {}));
}
