/*
 * Calls the sender that reports engine events to the application and compares the messages
 * arriving at a port, value by value and type by type. A message starts with its name, followed by
 * its values in a fixed order. The fixture joins the sender to a recording port and a recording
 * device handler, so a test can choose the connected devices. The last two tests work without that
 * port and check when a target is ready to post and which API tables it takes.
 */
#include "Interop/HostInteropSender.h"
#include "RecordingEngineParts.h"
#include "RecordingPort.h"

#include <gtest/gtest.h>

#include <functional>

using tambrix::NativeValue;
using Message = NativeValue::Array;

class HostInteropSenderTest : public ::testing::Test
{
protected:
    // Clears earlier messages, runs the action and waits for the first message. The extra main
    // loop time lets an unwanted second message show up in the count. EXPECT is used because
    // ASSERT cannot return from a function with a result, so execution goes on after a failure and
    // an empty list has to be handled before front() is called.
    Message postOne(const std::function<void(HostInteropSender&)>& action)
    {
        port.messages.clear();
        action(sender);
        EXPECT_TRUE(port.waitFor(1));
        tambrix::test::runMainLoopFor(10);
        EXPECT_EQ(port.messages.size(), 1u);
        return port.messages.empty() ? Message {} : port.messages.front();
    }

    // The hardware version defaults to "1.0", which makes the device count as read. Tests pass an
    // empty one to get an unread sensor.
    std::shared_ptr<RecordingDevice> device(juce::String name, juce::String mac = {}, juce::String hardware = "1.0")
    {
        return std::make_shared<RecordingDevice>(log, std::move(name), std::move(mac), std::move(hardware));
    }

    // The order of these members matters: the device handler uses the log, and the sender uses the
    // port's target and the device handler, so each must be built before its user and destroyed
    // after it.
    EngineCallLog log;
    RecordingDeviceHandler devices { log };
    RecordingPort port;
    HostInteropSender sender { port.target, devices };
};

TEST_F(HostInteropSenderTest, EveryMessageCarriesItsNameAndTypedValuesInOrder)
{
    struct Case
    {
        const char* label;
        std::function<void(HostInteropSender&)> action;
        Message expected;
    };
    // The FOTA and device information callbacks must cope without a device, as their messages
    // carry nothing taken from it.
    const auto noDevice = static_cast<EngineDevice*>(nullptr);
    const SecondGenerationListener::DeviceRecord none[1] {};
    // The comparison covers types as well as values: the float 99.0f is expected as a double, and
    // whole numbers as int32_t. Progress is sent as a fraction, so 45 becomes 0.45. Log lines
    // travel under the name sendMessage, which is why logDbg and the cases that only log expect
    // that name.
    const std::vector<Case> cases {
        { "setupComplete", [](auto& s) { s.setupComplete(); }, { "setupComplete" } },
        { "handleNoteOn", [](auto& s) { s.handleNoteOn("a1:b2", 10, 38, 99.0f, 1.25); },
          { "handleNoteOn", "a1:b2", int32_t { 10 }, int32_t { 38 }, 99.0, 1.25 } },
        { "handleDevicesEmpty", [](auto& s) { s.handleDevicesEmpty(); }, { "handleDevicesEmpty" } },
        { "handleDrumkitLoaded", [](auto& s) { s.handleDrumkitLoaded(0.5); }, { "handleDrumkitLoaded", 0.5 } },
        { "stoppedAudioRecording", [](auto& s) { s.stoppedAudioRecording("/tmp/Recording.wav"); },
          { "stoppedAudioRecording", "/tmp/Recording.wav" } },
        { "sendAudioOutputDevices", [](auto& s) { s.sendAudioOutputDevices("A,A,B"); },
          { "sendAudioOutputDevices", "A,A,B" } },
        { "sendBufferSizes", [](auto& s) { s.sendBufferSizes("512,256,512"); },
          { "sendBufferSizes", "512,256,512" } },
        { "logDbg", [](auto& s) { s.logDbg("hello"); }, { "sendMessage", "hello" } },
        { "startSendingMidi", [](auto& s) { s.startSendingMidi(); }, { "startSendingMidi" } },
        { "addMidiData", [](auto& s) { s.addMidiData(3, 1.5, 0.25, 38, 100); },
          { "addMidiData", int32_t { 3 }, 1.5, 0.25, int32_t { 38 }, int32_t { 100 } } },
        { "sentAllMidi", [](auto& s) { s.sentAllMidi(); }, { "sentAllMidi" } },
        { "musicTimeUpdated", [](auto& s) { s.musicTimeUpdated(1.0, 90.0, 10.0, 20.0); },
          { "musicTimeUpdated", 1.0, 90.0, 10.0, 20.0 } },
        { "startSendingTimeSignatures", [](auto& s) { s.startSendingTimeSignatures(); },
          { "startSendingTimeSignatures" } },
        { "addedTimeSignature", [](auto& s) { s.addedTimeSignature({ 2.0, 3, 8 }); },
          { "addedTimeSignature", 2.0, int32_t { 3 }, int32_t { 8 } } },
        { "timeSignaturesSent", [](auto& s) { s.timeSignaturesSent(); }, { "timeSignaturesSent" } },
        { "startSendingTempos", [](auto& s) { s.startSendingTempos(); }, { "startSendingTempos" } },
        { "addedTempo", [](auto& s) { s.addedTempo({ 0.5, 120.0 }); }, { "addedTempo", 0.5, 120.0 } },
        { "temposSent", [](auto& s) { s.temposSent(); }, { "temposSent" } },
        { "fotaProgress", [=](auto& s) { s.onFOTAProgress(noDevice, 45); }, { "fotaProgress", 0.45 } },
        { "onRotateEvent", [](auto& s) { s.onRotateEvent(-2, 0.5, -0.25); },
          { "onRotateEvent", int32_t { -2 }, 0.5, -0.25 } },
        { "onMoveEvent keeps signs", [](auto& s) { s.onMoveEvent(1, -300, 2, -32768); },
          { "onMoveEvent", int32_t { 1 }, int32_t { -300 }, int32_t { 2 }, int32_t { -32768 } } },
        { "onButtonEvent", [](auto& s) { s.onButtonEvent(2, 1, true); },
          { "onButtonEvent", int32_t { 2 }, int32_t { 1 }, true } },
        { "onHitEvent", [](auto& s) { s.onHitEvent(1, -2, 3, 4, 5, -6); },
          { "onHitEvent", int32_t { 1 }, int32_t { -2 }, int32_t { 3 }, int32_t { 4 }, int32_t { 5 },
            int32_t { -6 } } },
        { "onFOTAStarted logs only", [=](auto& s) { s.onFOTAStarted(noDevice); }, { "sendMessage", "FOTA started" } },
        { "onFOTAEnded logs only", [=](auto& s) { s.onFOTAEnded(noDevice); }, { "sendMessage", "FOTA ended" } },
        { "onFOTADebug", [=](auto& s) { s.onFOTADebug(noDevice, "chunk 4"); }, { "sendMessage", "chunk 4" } },
        { "onDeviceInformation without records logs only", [=](auto& s) { s.onDeviceInformation(noDevice, none, 0); },
          { "sendMessage", "onDeviceInformation" } },
    };
    for (const auto& c : cases)
    {
        // Names the case in a failure, since all cases share the same check.
        SCOPED_TRACE(c.label);
        EXPECT_EQ(postOne(c.action), c.expected);
    }
}

// Each of the three events posts two messages, a readable log line and then the event itself,
// which makes six. The application relies on that order to see the log line before the event it
// describes.
TEST_F(HostInteropSenderTest, LoggedEventsPostTheirLogLineFirst)
{
    sender.onHandshakeDone(nullptr);
    const uint8_t session[] = { 1, 2, 3, 4 };
    // The bytes are sent as Base64 text: 1, 2, 3 give "AQID", and the single 4 left over gives
    // "BA==".
    sender.onSessionValidation(nullptr, session, 4);
    sender.onFOTAResult(nullptr, -3);
    ASSERT_TRUE(port.waitFor(6));
    const std::vector<Message> expected {
        { "sendMessage", "onHandshakeDone" },     { "onHandshakeDone" },
        { "sendMessage", "onSessionValidation" }, { "onSessionValidation", "AQIDBA==" },
        { "sendMessage", "FOTA result -3" },      { "fotaResult", int32_t { -3 } },
    };
    EXPECT_EQ(port.messages, expected);
}

TEST_F(HostInteropSenderTest, DeviceInformationPostsOneMessagePerRecord)
{
    SecondGenerationListener::DeviceRecord records[3];
    // 0xF0000000 is 4026531840, above the int32_t maximum of 2147483647, so this field must arrive
    // as an int64_t and keep its positive value.
    for (int i = 0; i < 3; ++i)
        records[i] = { 1 + i, 0xF0000000u + static_cast<uint32_t>(i), i, 0, 10, 11, 12, 1, 90 };
    sender.onDeviceInformation(nullptr, records, 3);
    // One log line and three records make four messages, so record i is found at index i + 1.
    ASSERT_TRUE(port.waitFor(4));
    EXPECT_EQ(port.messages[0], (Message { "sendMessage", "onDeviceInformation" }));
    for (int i = 0; i < 3; ++i)
    {
        // After the name come seven values taken from the record, then the number of records, 3,
        // and two values that both equal i in this data.
        const Message expected { "onDeviceInformation", int32_t { 1 + i }, int64_t { 0xF0000000LL + i },
                                 int32_t { 10 },        int32_t { 11 },    int32_t { 12 },
                                 int32_t { 1 },         int32_t { 90 },    int32_t { 3 },
                                 int32_t { i },         int32_t { i } };
        EXPECT_EQ(port.messages[static_cast<size_t>(i) + 1], expected);
    }
}

// A null device and a device without an address are both ignored without a message. The two bad
// calls come first, so anything they posted would arrive ahead of the valid one and spoil the
// count.
TEST_F(HostInteropSenderTest, HoverNeedsADeviceWithAnAddress)
{
    sender.handleHoverStateChanged(nullptr, 1, 2);
    auto unnamed = device("KV1 a");
    sender.handleHoverStateChanged(unnamed.get(), 1, 2);
    auto sensor = device("KV1 b", "a:b:c");
    sender.handleHoverStateChanged(sensor.get(), 3, 4);
    ASSERT_TRUE(port.waitFor(1));
    tambrix::test::runMainLoopFor(20);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], (Message { "handleHoverStateChanged", "a:b:c", int32_t { 3 }, int32_t { 4 } }));
}

TEST_F(HostInteropSenderTest, DeviceListDropsOnlyTheFirstHiddenEntry)
{
    struct Case
    {
        const char* label;
        EngineDeviceList devices;
        std::vector<juce::String> visible;
    };
    // An entry is hidden if it is the network session, or a sensor whose name begins with "KV1 "
    // or "KV2 " after leading blanks and whose hardware version is empty. Just the first such
    // entry goes. In the fourth case the session is dropped, so the unread "KV1 y" behind it
    // stays; in the first, "KV2 one" goes and "KV2 two" stays.
    const std::vector<Case> cases {
        { "two unread second-generation sensors", { device("KV2 one", {}, ""), device("KV2 two", {}, "") }, { "KV2 two" } },
        { "one unread first-generation sensor", { device("  KV1 x", {}, "") }, {} },
        { "the network session alone", { device("Network Session 1") }, {} },
        { "the network session", { device("Kit"), device("Network Session 1"), device("KV1 y", {}, "") },
          { "Kit", "KV1 y" } },
        { "read sensors stay", { device("KV1 a"), device("KV2 b") }, { "KV1 a", "KV2 b" } },
        { "a name without the space is no sensor", { device("KV1", {}, "") }, { "KV1" } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const auto visible = HostInteropSender::withoutFirstHiddenDevice(c.devices);
        std::vector<juce::String> names;
        for (const auto& d : visible)
            names.push_back(d->getName());
        EXPECT_EQ(names, c.visible);
    }
}

TEST_F(HostInteropSenderTest, DeviceListJsonHasPositionKeysAndTheStatusFields)
{
    // The quotes in the name have to be escaped in the JSON, or parsing it back would fail or
    // change the name.
    auto kit = device("Drum Kit \"E\"", "");
    auto sensor = device("KV1 left", "a1:b2", "3.2");
    sensor->foot = true;
    sensor->battery = 42;

    const auto message = postOne([&](auto& s) { s.handleAvailableMidiDevicesUpdated({ kit, sensor }); });
    ASSERT_EQ(message.size(), 2u);
    EXPECT_EQ(message[0].as<std::string>(), "handleAvailableMidiDevicesUpdated");
    const auto parsed = juce::JSON::parse(juce::String::fromUTF8(message[1].as<std::string>().c_str()));
    auto* object = parsed.getDynamicObject();
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->getProperties().size(), 2);
    // The list is an object keyed by position, "0", "1" and so on, and not a JSON array.
    EXPECT_EQ(object->getProperties().getName(0).toString(), "0");
    EXPECT_EQ(parsed["0"]["name"].toString(), "Drum Kit \"E\"");
    EXPECT_FALSE(static_cast<bool>(parsed["0"]["placement"]));
    const auto second = parsed["1"];
    const juce::StringArray keys { "name", "uuid", "identifier", "battery", "placement", "firmware", "hardware" };
    auto* fields = second.getDynamicObject();
    ASSERT_NE(fields, nullptr);
    // Compares the keys by index, so their order is checked along with their presence.
    for (int i = 0; i < keys.size(); ++i)
        EXPECT_EQ(fields->getProperties().getName(i).toString(), keys[i]);
    EXPECT_EQ(second["uuid"].toString(), "a1:b2");
    EXPECT_EQ(second["identifier"].toString(), "id-KV1 left");
    EXPECT_TRUE(second["battery"].isInt());
    EXPECT_EQ(static_cast<int>(second["battery"]), 42);
    // The placement is true for a foot sensor and false for the other device above.
    EXPECT_TRUE(static_cast<bool>(second["placement"]));
    EXPECT_EQ(second["firmware"].toString(), "2.1");
    EXPECT_EQ(second["hardware"].toString(), "3.2");
}

// The single device is an unread sensor and gets hidden. What counts is the list after hiding, so
// the application gets the message for an empty list and no list with zero entries.
TEST_F(HostInteropSenderTest, AListWithNothingVisibleIsReportedEmpty)
{
    const auto message = postOne([&](auto& s) { s.handleAvailableMidiDevicesUpdated({ device("KV1 x", {}, "") }); });
    EXPECT_EQ(message, (Message { "handleAvailableMidiDevicesEmpty" }));
}

TEST_F(HostInteropSenderTest, SendMessageBackReportsTheFirstDeviceAndListensToItsSensorHandler)
{
    EXPECT_EQ(postOne([](auto& s) { s.sendMessageBack(nullptr, 0); }), (Message { "sendMessage", "No connected devices" }));

    auto sensor = device("KV2 pair");
    sensor->hasSecondGenerationHandler = true;
    // Two devices are connected, but the answer names the first one.
    devices.connected = { sensor, device("Kit") };
    EXPECT_EQ(postOne([](auto& s) { s.sendMessageBack(nullptr, 0); }), (Message { "sendMessage", "Connected to KV2 pair" }));
    // A second request leaves one listener registered, because the recording device ignores a
    // listener it already holds.
    sender.sendMessageBack(nullptr, 0);
    ASSERT_EQ(sensor->secondGenerationListeners.size(), 1u);
    EXPECT_EQ(sensor->secondGenerationListeners[0], &sender);
}

namespace {
// The post entry of the table is a plain function pointer and cannot capture anything, so the
// count lives outside the test and is reset before use.
int postsSeen = 0;
bool countPost(TambrixPort, const TambrixValue*)
{
    ++postsSeen;
    return true;
}
} // namespace

TEST(HostInteropSenderWithoutPort, PostsNothingUntilItHasATableAndAPort)
{
    EngineCallLog log;
    RecordingDeviceHandler devices { log };
    TambrixNativeApi counting { TAMBRIX_NATIVE_API_MAJOR, TAMBRIX_NATIVE_API_MINOR, &countPost, nullptr, nullptr };
    EngineMessageTarget target;
    HostInteropSender sender(target, devices);
    postsSeen = 0;

    // countPost ignores its port, so the number 7 only has to differ from noPort.
    target.setPort(7); // a port but no table yet
    sender.setupComplete();
    // Takes the port away before the table arrives, so that each of the two is missing once while
    // the other is present.
    target.setPort(EngineMessageTarget::noPort);
    ASSERT_TRUE(target.initialise(&counting)); // a table but no port
    sender.handleDevicesEmpty();
    EXPECT_EQ(postsSeen, 0);

    target.setPort(7);
    sender.handleDevicesEmpty();
    EXPECT_EQ(postsSeen, 1);
}

TEST(EngineMessageTargetTest, TakesOnlyATableOfItsOwnMajorVersion)
{
    EngineMessageTarget target;
    EXPECT_FALSE(target.initialise(nullptr));
    TambrixNativeApi other = *tambrix::PortRegistry::api();
    other.major = TAMBRIX_NATIVE_API_MAJOR + 1;
    EXPECT_FALSE(target.initialise(&other));
    // The version is right here, but a table without a post function is refused as well.
    TambrixNativeApi noPost = *tambrix::PortRegistry::api();
    noPost.post = nullptr;
    EXPECT_FALSE(target.initialise(&noPost));
    EXPECT_TRUE(target.initialise(tambrix::PortRegistry::api()));
    // Accepting a table does not choose a port; that has to be set separately.
    EXPECT_EQ(target.port(), EngineMessageTarget::noPort);
}
