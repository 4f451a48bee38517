// The per-device command queue: one request at a time, the 500 ms answer wait, early answers, no-answer
// kinds, and how the queue ends.
#include "Communication/ConfigRequest.h"
#include "Communication/DeviceCommHandler.h"
#include "FakeCommandClock.h"
#include "NativeTestSupport.h"
#include "SysexTestSupport.h"

#include <gtest/gtest.h>

namespace tambrix::test {
namespace {

// Stands for the device entry: records the command byte of every request that goes out and every
// time-out, with the clock's time.
class CommandRecorder : public SysexHandler::MidiSysexSender
{
public:
    explicit CommandRecorder(FakeCommandClock& clockToRead) : clock(clockToRead) {}

    // Called on the queue's command thread while the test reads the lists from its own, hence the
    // lock.
    int32_t sendSysexData(const uint8_t* bytes, uint32_t length, bool) override
    {
        const auto payload = payloadOf(bytes, length);
        std::function<void()> hook;
        {
            std::lock_guard lock(mutex);
            // An empty payload is recorded as 0xFF, so it still takes its place in the order.
            commands.push_back(payload.empty() ? 0xFF : payload[0]);
            hook = onSend;
        }
        // The hook is copied under the lock but runs after its release: the mutex is not
        // recursive, so a hook that asked the recorder for its lists would otherwise block
        // forever.
        if (hook)
            hook();
        return 0;
    }

    void handleSysexTimeout() override
    {
        std::lock_guard lock(mutex);
        timeoutTimes.push_back(clock.nowMs());
    }

    // With false here a request fails before it reaches sendSysexData, so nothing is recorded for
    // it.
    bool isStillListed() const override { return listed.load(); }

    Bytes sentCommands()
    {
        std::lock_guard lock(mutex);
        return commands;
    }

    std::vector<int64_t> timeouts()
    {
        std::lock_guard lock(mutex);
        return timeoutTimes;
    }

    std::atomic<bool> listed { true };
    // Set it before the first request is queued, since the assignment takes no lock.
    std::function<void()> onSend;

private:
    FakeCommandClock& clock;
    std::mutex mutex;
    Bytes commands;
    std::vector<int64_t> timeoutTimes;
};

class DeviceCommHandlerTest : public ::testing::Test
{
protected:
    // The body runs before the members are destroyed, and the queue works with the clock and the
    // recorder. So it waits here until the queue is gone. A test that ends the queue itself sets
    // the pointer to null first.
    ~DeviceCommHandlerTest() override
    {
        if (queue != nullptr)
            queue->stopOrDelete();
        EXPECT_TRUE(runMainLoopUntil([this] { return !DeviceCommHandler::isLive(queue); }));
    }

    void enqueue(ConfigRequest::ConfigType type) { queue->sendConfigRequest(std::make_unique<ConfigRequest>(type)); }

    // Runs `action` and waits until the command thread is blocked on the clock again.
    bool step(const std::function<void()>& action)
    {
        action();
        // What the recorder holds is settled only once the thread is blocked, so assert this
        // result before looking at it.
        return clock->waitUntilBlocked();
    }

    // The order of these four matters: the recorder refers to the clock, the handler to the
    // recorder, and the queue takes the handler and the clock.
    std::shared_ptr<FakeCommandClock> clock = std::make_shared<FakeCommandClock>();
    CommandRecorder recorder { *clock };
    SysexHandler::Ptr sysex { new SysexHandler(&recorder) };
    DeviceCommHandler* queue = new DeviceCommHandler(sysex, "KV1 test", clock);
};

TEST_F(DeviceCommHandlerTest, SendsOneRequestAtATimeEachAfterAnAnswerOrATimeout)
{
    ASSERT_TRUE(step([&] {
        enqueue(ConfigRequest::Hello);
        enqueue(ConfigRequest::StatusStatic);
        enqueue(ConfigRequest::KitConfigGet);
    }));
    EXPECT_EQ(recorder.sentCommands(), (Bytes { KV_COMM_HELLO }));

    ASSERT_TRUE(step([&] { queue->signalGotResponse(); }));
    EXPECT_EQ(recorder.sentCommands(), (Bytes { KV_COMM_HELLO, KV_COMM_STATUS_STATIC }));

    // At 499 ms the wait for StatusStatic still holds. The one millisecond below completes the
    // 500, which records the time-out and lets the third request go.
    ASSERT_TRUE(step([&] { clock->advance(499); }));
    EXPECT_EQ(recorder.sentCommands().size(), 2u);
    EXPECT_TRUE(recorder.timeouts().empty());

    ASSERT_TRUE(step([&] { clock->advance(1); }));
    EXPECT_EQ(recorder.timeouts().size(), 1u);
    EXPECT_EQ(recorder.sentCommands(), (Bytes { KV_COMM_HELLO, KV_COMM_STATUS_STATIC, KV_COMM_KIT_CONFIG_GET }));
}

TEST_F(DeviceCommHandlerTest, AnEarlyAnswerLetsTheNextRequestGoAtOnce)
{
    ASSERT_TRUE(step([&] {
        enqueue(ConfigRequest::StatusDynamic);
        enqueue(ConfigRequest::ConfigCommit);
    }));
    ASSERT_TRUE(step([&] { clock->advance(50); }));
    ASSERT_TRUE(step([&] { queue->signalGotResponse(); }));
    EXPECT_EQ(recorder.sentCommands(), (Bytes { KV_COMM_STATUS_DYNAMIC, KV_COMM_CONFIG_COMMIT }));
    EXPECT_TRUE(recorder.timeouts().empty());
}

TEST_F(DeviceCommHandlerTest, KindsWithoutAnAnswerAreFollowedWithoutWaiting)
{
    ASSERT_TRUE(step([&] {
        enqueue(ConfigRequest::Reset);
        enqueue(ConfigRequest::EnterDFU);
        queue->sendConfigRequest(ConfigRequest::debug(1, 2));
        enqueue(ConfigRequest::Hello);
    }));
    // All four went out in a single step with the clock standing still. Hello, which has an
    // answer, is the one the thread now waits for.
    EXPECT_EQ(recorder.sentCommands(), (Bytes { KV_COMM_RESET, KV_COMM_ENTER_DFU, KV_COMM_DEBUG, KV_COMM_HELLO }));
    EXPECT_FALSE(ConfigRequest::hasResponse(ConfigRequest::Reset));
    EXPECT_TRUE(ConfigRequest::hasResponse(ConfigRequest::ConfigLoad));
    // A kind that is not known counts as one with an answer.
    EXPECT_TRUE(ConfigRequest::hasResponse(99));
}

TEST_F(DeviceCommHandlerTest, ADeviceThatNeverAnswersGetsOneTimeoutPerRequest500MsApart)
{
    ASSERT_TRUE(step([&] {
        enqueue(ConfigRequest::Hello);
        enqueue(ConfigRequest::StatusStatic);
        enqueue(ConfigRequest::KitConfigGet);
    }));
    // One step per time-out: the thread must be blocked in the next wait before the clock moves
    // again, or the distances below would not be exact.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(step([&] { clock->advance(500); }));
    const auto timeouts = recorder.timeouts();
    ASSERT_EQ(timeouts.size(), 3u);
    EXPECT_EQ(timeouts[1] - timeouts[0], 500);
    EXPECT_EQ(timeouts[2] - timeouts[1], 500);
}

TEST_F(DeviceCommHandlerTest, AnAnswerDuringTheSendItselfIsNotLost)
{
    // The answer comes from inside the send, before the queue has begun to wait for it. If it were
    // forgotten, the second request would stay back until a time-out.
    recorder.onSend = [this] { queue->signalGotResponse(); };
    ASSERT_TRUE(step([&] {
        enqueue(ConfigRequest::Hello);
        enqueue(ConfigRequest::StatusStatic);
    }));
    EXPECT_EQ(recorder.sentCommands().size(), 2u);
    ASSERT_TRUE(step([&] { clock->advance(500); }));
    EXPECT_TRUE(recorder.timeouts().empty());
}

TEST_F(DeviceCommHandlerTest, AFailedSendIsNeitherRetriedNorAwaited)
{
    recorder.listed = false;
    ASSERT_TRUE(step([&] {
        enqueue(ConfigRequest::Hello);
        enqueue(ConfigRequest::StatusStatic);
    }));
    // Long enough for two full waits, so a retry or a time-out of either request would show.
    ASSERT_TRUE(step([&] { clock->advance(1000); }));
    EXPECT_TRUE(recorder.sentCommands().empty());
    EXPECT_TRUE(recorder.timeouts().empty());
}

TEST_F(DeviceCommHandlerTest, StoppingARunningQueueEndsAfterTheCurrentRequestAndDropsTheRest)
{
    ASSERT_TRUE(step([&] {
        enqueue(ConfigRequest::Hello);
        enqueue(ConfigRequest::StatusStatic);
        enqueue(ConfigRequest::KitConfigGet);
    }));
    auto* stopped = queue;
    // Keeps the fixture's destructor from stopping the same queue again after it is gone.
    queue = nullptr;
    stopped->stopOrDelete();
    // The clock is not advanced, so the stop itself has to end the wait for Hello's answer,
    // without counting it as a time-out.
    ASSERT_TRUE(runMainLoopUntil([&] { return !DeviceCommHandler::isLive(stopped); }));
    EXPECT_EQ(recorder.sentCommands(), (Bytes { KV_COMM_HELLO }));
    EXPECT_TRUE(recorder.timeouts().empty());
}

TEST(DeviceCommHandler, AQueueThatNeverRanIsDeletedAtOnce)
{
    CommandRecorder* unused = nullptr;
    SysexHandler::Ptr sysex { new SysexHandler(unused) };
    const int before = DeviceCommHandler::getLiveCount();
    auto* queue = new DeviceCommHandler(sysex, "idle");
    EXPECT_EQ(DeviceCommHandler::getLiveCount(), before + 1);
    queue->stopOrDelete();
    // True right after the call, with no main loop run: unlike a queue that has sent something,
    // this one has no work to wind down.
    EXPECT_FALSE(DeviceCommHandler::isLive(queue));
    EXPECT_EQ(DeviceCommHandler::getLiveCount(), before);
}

TEST(ConfigRequest, AnUnknownKindIsLoggedAndFails)
{
    LogCapture log;
    CommandRecorder* unused = nullptr;
    SysexHandler sysex(unused);
    ConfigRequest request(static_cast<ConfigRequest::ConfigType>(42));
    EXPECT_EQ(request.sendCommand(sysex), -1);
    EXPECT_TRUE(log.contains("ConfigRequest sendCommand unknown configType"));
}

TEST(ConfigRequest, PadConfigurationTurnsPitchAndYawIntoWrappingWindowsAndSplitsTheColour)
{
    Bytes payload;
    class Catcher : public SysexHandler::MidiSysexSender
    {
    public:
        explicit Catcher(Bytes& target) : out(target) {}
        int32_t sendSysexData(const uint8_t* bytes, uint32_t length, bool) override
        {
            out = payloadOf(bytes, length);
            return 0;
        }
        void handleSysexTimeout() override {}
        bool isStillListed() const override { return true; }

    private:
        Bytes& out;
    } catcher(payload);
    SysexHandler::Ptr sysex { new SysexHandler(&catcher) };

    ConfigRequest::PadConfig config;
    config.pad = 4;
    config.pitch = 110;
    config.yaw = 300; // low 8 bits: 44
    config.noteNormal = 36;
    config.noteLeft = 255;
    config.noteRight = 38;
    config.colour = 0x112233;
    config.name[0] = 'S';
    ASSERT_EQ(ConfigRequest::padConfigSet(config)->sendCommand(*sysex), 0);
    ASSERT_EQ(payload.size(), 40u);
    EXPECT_EQ(payload[1], 4);
    // A window reaches 25 to either side of its centre. Yaw comes first: 300 keeps its low 8 bits,
    // 44, which gives 19 to 69.
    EXPECT_EQ(static_cast<int8_t>(payload[2]), 19);
    EXPECT_EQ(static_cast<int8_t>(payload[3]), 69);
    // Pitch 110 gives 85 to 135. The upper end does not fit a signed byte and wraps: 135 - 256 =
    // -121.
    EXPECT_EQ(static_cast<int8_t>(payload[4]), 85);
    EXPECT_EQ(static_cast<int8_t>(payload[5]), -121);
    // The left note, 255, is left out: the right note 38 moves up into its place and a 0 fills the
    // end.
    EXPECT_EQ((Bytes { payload[6], payload[7], payload[8] }), (Bytes { 36, 38, 0 }));
    EXPECT_EQ((Bytes { payload[13], payload[14], payload[15] }), (Bytes { 0x11, 0x22, 0x33 }));
    EXPECT_EQ(payload[16], 'S');
}

} // namespace
} // namespace tambrix::test
