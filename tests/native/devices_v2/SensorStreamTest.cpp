// Decoding of the sensors' streams and the orientation maths behind the rotate events.
#include "V2TestRig.h"

#include "Communication/V2/OrientationMath.h"
#include "Communication/V2/SensorStreamDecoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tambrix::test {
namespace {

constexpr double pi = std::numbers::pi;

// A quaternion component as the stream carries it: 2·v / 65535 − 1, little-endian.
Bytes component(double value)
{
    // Maps −1 to 0 and 1 to 65535, so values outside that range do not fit. Zero lands on 32767.5
    // and is rounded to 32768. The small error this leaves is why tests on streamed angles allow
    // 1e-3.
    const auto raw = static_cast<uint16_t>(std::lround((value + 1.0) * 65535.0 / 2.0));
    return { static_cast<uint8_t>(raw), static_cast<uint8_t>(raw >> 8) };
}

// Eight bytes with w first, the order in which the stream's records hold the components.
Bytes quaternion(double w, double x, double y, double z)
{
    Bytes out;
    for (double value : { w, x, y, z })
    {
        const auto bytes = component(value);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SensorStreamTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lists must arrive before any stream message, because they decide how its bytes are
        // cut into records. After the kind and the number of sensors, each sensor has its id, its
        // number of items and three bytes per item.
        rig.completeHandshake();
        // Stream list: stick 1 with orientation and motion, stick 2 with orientation only.
        rig.receive({ '1', 2, 1, 2, 0x00, 0, 0, 0x01, 0, 0, 2, 1, 0x00, 0, 0 });
        // Hit list: stick 1 with motion, extra A and B; stick 2 with the extras only.
        rig.receive({ '3', 2, 1, 3, 0x01, 0, 0, 0x0B, 0, 0, 0x0C, 0, 0, 2, 2, 0x0B, 0, 0, 0x0C, 0, 0 });
        rig.listener.events.clear();
    }

    // Returns just the events of this message. Stream events are posted and not delivered inside
    // the receive call, so the queue has to be drained before the events are read.
    std::vector<std::string> eventsOf(const Bytes& message)
    {
        rig.listener.events.clear();
        rig.listener.rotations.clear();
        rig.receive(message);
        EXPECT_TRUE(rig.listener.events.empty()) << "stream events reach the listener on the message thread";
        rig.clock.drainPosted();
        return rig.listener.events;
    }

    V2TestRig rig;
};

TEST_F(SensorStreamTest, PoseStreamGivesRotationAndMotionPerListedSensor)
{
    // Records follow the order of the list and carry no ids: 11 bytes for stick 1 with its motion,
    // 8 for stick 2. The motion bytes are scaled by ten. 0xFD is signed and gives −30, while 0xC8
    // in third place is unsigned and gives 2000.
    const auto events = eventsOf(Bytes { 0x32, 0x00 } + quaternion(1, 0, 0, 0) + Bytes { 0xFD, 0x05, 0xC8 } +
                                 quaternion(std::sqrt(0.5), 0, 0, std::sqrt(0.5)));
    EXPECT_EQ(events, (std::vector<std::string> { "rotate 1", "move 1 -30 50 2000", "rotate 2" }));
    ASSERT_EQ(rig.listener.rotations.size(), 2u);
    EXPECT_NEAR(rig.listener.rotations[0].yaw, 0, 1e-3);
    EXPECT_NEAR(rig.listener.rotations[0].pitch, 0, 1e-3);
    EXPECT_NEAR(rig.listener.rotations[1].yaw, pi / 2, 1e-3);
}

TEST_F(SensorStreamTest, MalformedPoseStreamsAreDroppedOrCutAtTheShortRecord)
{
    EXPECT_TRUE(eventsOf(Bytes { 0x32, 0x01 } + quaternion(1, 0, 0, 0)).empty());
    EXPECT_TRUE(eventsOf(Bytes { 0x32 }).empty());
    // The second record ends early: only the first is reported.
    EXPECT_EQ(eventsOf(Bytes { 0x32, 0x00 } + quaternion(1, 0, 0, 0) + Bytes { 1, 2, 3, 4, 5, 6, 7, 8, 9 }),
              (std::vector<std::string> { "rotate 1", "move 1 10 20 30" }));
    // Three bytes are too few for the first orientation, so nothing is reported at all.
    EXPECT_EQ(eventsOf(Bytes { 0x32, 0x00 } + Bytes { 1, 2, 3 }), std::vector<std::string> {});
}

struct StreamCase
{
    // Also becomes part of the test's name, so it must be unique and hold letters and digits only.
    const char* name;
    Bytes message;
    std::vector<std::string> expected;
};

// GoogleTest finds this by its name and uses it to print the parameter, so a failure shows the
// case's name instead of its raw bytes.
void PrintTo(const StreamCase& value, std::ostream* out) { *out << value.name; }

class SensorStreamTableTest : public SensorStreamTest, public ::testing::WithParamInterface<StreamCase>
{
};

TEST_P(SensorStreamTableTest, Decodes)
{
    EXPECT_EQ(eventsOf(GetParam().message), GetParam().expected);
}

// A hit holds the id and then what the hit list names for that sensor. Stick 1 needs three motion
// bytes and both extras, and stick 2 the extras alone, so its motion is reported as 0. Sensor 3 is
// unlisted yet still reported with zeros, whereas id 7 is dropped although enough bytes follow.
INSTANTIATE_TEST_SUITE_P(
    Records, SensorStreamTableTest,
    ::testing::Values(
        StreamCase { "HitWithMotionAndExtras", { 0x34, 1, 0xFF, 0x80, 0xFF, 7, 9 }, { "hit -10 -1280 2550 7 1 9" } },
        StreamCase { "HitWithOnlyExtras", { 0x34, 2, 7, 9 }, { "hit 0 0 0 7 2 9" } },
        StreamCase { "HitWithoutFeaturesOfUnlistedSensor", { 0x34, 3 }, { "hit 0 0 0 0 3 0" } },
        StreamCase { "HitCutShort", { 0x34, 1, 1, 2 }, {} },
        StreamCase { "HitOfDeviceIdOutOfRange", { 0x34, 7, 1, 2, 3, 4, 5 }, {} },
        StreamCase { "HitWithoutId", { 0x34 }, {} },
        StreamCase { "ButtonPressed", { 0x36, 2, 1, 1 }, { "button 2 1 1" } },
        StreamCase { "ButtonReleased", { 0x36, 1, 3, 0 }, { "button 1 3 0" } },
        StreamCase { "ButtonCutShort", { 0x36, 1, 3 }, {} },
        StreamCase { "UnknownKind", { '8', 1, 2, 3 }, {} }),
    [](const auto& info) { return std::string(info.param.name); });

// The decoder needs a listener to be built. These tests look at its lists only, so the events are
// ignored.
class RecordingStreamListener final : public SensorStreamListener
{
public:
    void onRotateEvent(int16_t, double, double) override {}
    void onMoveEvent(int16_t, int16_t, int16_t, int16_t) override {}
    void onButtonEvent(int16_t, int16_t, bool) override {}
    void onHitEvent(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) override {}
};

TEST(SubscriptionAnswerTest, IdZeroEndsTheListAndLargeIdsAreSkipped)
{
    RecordingStreamListener listener;
    SensorStreamDecoder decoder(listener);
    // Three entries are announced: id 1, id 0 and id 2. The one with id 0 is still taken, but it
    // ends the list, so id 2 is not read.
    const Bytes answer { '1', 3, 1, 1, 0x00, 0, 0, 0, 1, 0x21, 0, 0, 2, 1, 0x01, 0, 0 };
    decoder.ble_subscription_init(SensorStreamDecoder::List::stream, answer.data(), static_cast<uint32_t>(answer.size()));
    auto list = decoder.subscription(SensorStreamDecoder::List::stream);
    EXPECT_TRUE(list.active);
    ASSERT_EQ(list.count, 2);
    EXPECT_EQ(list.ids[0], 1);
    EXPECT_EQ(list.ids[1], 0);
    // Ids are stored by position but features by sensor id, as a bit mask. Item 0x00 sets bit 0,
    // giving 1, and 0x21 reduced to 1 sets bit 1, giving 2.
    EXPECT_EQ(list.features[1], 1u);
    EXPECT_EQ(list.features[0], 2u); // 0x21: only the low 5 bits count
    EXPECT_EQ(list.features[2], 0u);

    // Id 9 is passed over without using a slot, so id 3 comes first. Its incomplete item adds no
    // feature, but the sensor stays listed.
    const Bytes large { '1', 2, 9, 1, 0x00, 0, 0, 3, 1, 0x01 }; // the second entry's item is cut short
    decoder.ble_subscription_init(SensorStreamDecoder::List::stream, large.data(), static_cast<uint32_t>(large.size()));
    list = decoder.subscription(SensorStreamDecoder::List::stream);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.ids[0], 3);
    EXPECT_EQ(list.features[3], 0u);

    decoder.clearFeatures(SensorStreamDecoder::List::stream);
    const Bytes empty { '1', 0 };
    // An answer naming no sensors makes the list inactive.
    decoder.ble_subscription_init(SensorStreamDecoder::List::stream, empty.data(), 2);
    EXPECT_FALSE(decoder.subscription(SensorStreamDecoder::List::stream).active);
}

TEST(OrientationMathTest, AnglesOutsideTheVerticalZone)
{
    kv_pose_t pose;
    const float half = std::sqrt(0.5f);
    // Components come in the order w, x, y, z and hold the cosine and sine of half the angle, so
    // 90° about z has √0.5 in both w and z.
    auto angles = kv_math_quaternion_to_euler({ half, 0, 0, half }, pose); // 90° about z
    EXPECT_NEAR(angles.yaw, pi / 2, 1e-5);
    EXPECT_NEAR(angles.pitch, 0, 1e-5);
    EXPECT_NEAR(angles.roll, 0, 1e-5);
    EXPECT_EQ(pose.in_zone, 0);
    EXPECT_NEAR(pose.last.yaw, pi / 2, 1e-5);

    const float a = 0.4f; // about x: pitch follows the angle
    // The same pose is passed on, yet yaw is back at 0: outside the zone the earlier angles have
    // no influence.
    angles = kv_math_quaternion_to_euler({ std::cos(a / 2), std::sin(a / 2), 0, 0 }, pose);
    EXPECT_NEAR(angles.pitch, a, 1e-5);
    EXPECT_NEAR(angles.yaw, 0, 1e-5);

    const float r = 0.3f; // about y: roll
    angles = kv_math_quaternion_to_euler({ std::cos(r / 2), 0, std::sin(r / 2), 0 }, pose);
    EXPECT_NEAR(angles.roll, r, 1e-5);
}

TEST(OrientationMathTest, VerticalZoneKeepsTheLastYawAndContinuesRoll)
{
    kv_pose_t pose;
    const float half = std::sqrt(0.5f);
    // A level pose comes first, since the zone can only hold on to a yaw recorded before it was
    // entered.
    kv_math_quaternion_to_euler({ std::cos(0.5f), 0, 0.0f, std::sin(0.5f) }, pose); // yaw 1 rad
    const float lastYaw = pose.last.yaw;
    const float lastRoll = pose.last.roll;

    // A 90° turn about x points straight up. There yaw and roll turn about the same axis and
    // cannot be told apart, so yaw is frozen and roll takes up the movement.
    auto angles = kv_math_quaternion_to_euler({ half, half, 0, 0 }, pose); // t = 0.5
    EXPECT_NEAR(angles.pitch, pi / 2, 1e-6);
    EXPECT_FLOAT_EQ(angles.yaw, lastYaw);
    EXPECT_NEAR(angles.roll, lastRoll, 1e-6);
    EXPECT_EQ(pose.in_zone, 1);
    EXPECT_FLOAT_EQ(pose.last.yaw, lastYaw); // unchanged inside the zone

    // Turning inside the zone moves roll on from the zone entry.
    const float turn = 0.2f;
    // The extra turn keeps w · x + y · z at 0.5 · (cos² + sin²) = 0.5, so the pose stays vertical.
    // Twice the arctangent of y over w is the turn itself, and roll grows by 0.2.
    const kv_quaternion_t turned { half * std::cos(turn / 2), half * std::cos(turn / 2), half * std::sin(turn / 2),
                                   half * std::sin(turn / 2) };
    angles = kv_math_quaternion_to_euler(turned, pose);
    EXPECT_NEAR(angles.roll, lastRoll + std::fabs(2 * std::atan2(turned.y, turned.w)), 1e-5);

    // Goes from straight up to straight down with no pose outside the zone in between, and the yaw
    // held is still the one from before the zone.
    angles = kv_math_quaternion_to_euler({ half, -half, 0, 0 }, pose); // pointing down
    EXPECT_NEAR(angles.pitch, -pi / 2, 1e-6);
    EXPECT_FLOAT_EQ(angles.yaw, lastYaw);

    kv_math_quaternion_to_euler({ 1, 0, 0, 0 }, pose);
    EXPECT_EQ(pose.in_zone, 0);
}

TEST_F(SensorStreamTest, PoseInTheVerticalZoneReportsTheLastYaw)
{
    // Gives stick 1 a yaw of 90° to remember. Stick 2 reports a level pose in the same message, so
    // the yaw found later shows that each sensor keeps its own last pose.
    eventsOf(Bytes { 0x32, 0x00 } + quaternion(std::sqrt(0.5), 0, 0, std::sqrt(0.5)) + Bytes { 0, 0, 0 } +
             quaternion(1, 0, 0, 0));
    eventsOf(Bytes { 0x32, 0x00 } + quaternion(std::sqrt(0.5), std::sqrt(0.5), 0, 0) + Bytes { 0, 0, 0 } +
             quaternion(1, 0, 0, 0));
    // Both entries come from the second message, because the helper clears the rotations each
    // time. The first of them is stick 1.
    ASSERT_EQ(rig.listener.rotations.size(), 2u);
    EXPECT_NEAR(rig.listener.rotations[0].pitch, pi / 2, 1e-3);
    EXPECT_NEAR(rig.listener.rotations[0].yaw, pi / 2, 1e-3);
}

} // namespace
} // namespace tambrix::test
