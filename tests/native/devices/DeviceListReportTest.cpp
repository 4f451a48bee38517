// The device list JSON of the engine's device report, and which entries it leaves out.
#include "FakeCommandClock.h"
#include "NativeTestSupport.h"
#include "Sensor/DeviceListReport.h"
#include "SysexTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tambrix::test {
namespace {

// A host that lists nothing, so the entries' own requests go nowhere.
class QuietHost : public DeviceEntryHost
{
public:
    // Reports every entry as unlisted, whichever pointer is passed.
    bool isMidiDeviceEntryExisting(const MidiDeviceEntry*) const override { return false; }
    void pushHoverEvent(MidiDeviceEntry&, int, int) override {}
    std::unique_ptr<SecondGenerationHandler> createSecondGenerationHandler(MidiDeviceEntry&) override { return {}; }
    std::unique_ptr<DirectLink> createDirectLink(MidiDeviceEntry&) override { return {}; }
    void callAfterDelay(int, std::function<void()>) override {}
    // Time on this clock moves only through advance(), which no test here calls, so a timed wait
    // on it cannot run out while a report is being checked.
    std::shared_ptr<CommandClock> getCommandClock() override { return clock; }

    std::shared_ptr<FakeCommandClock> clock = std::make_shared<FakeCommandClock>();
};

// Builds entry lists by hand, without ports or a device handler, and feeds the answers straight
// into the entries.
class DeviceListReportTest : public ::testing::Test
{
protected:
    ~DeviceListReportTest() override
    {
        // The list has to let go of its entries before the wait below, because the live count can
        // fall back only once their command handlers are gone.
        entries.clear();
        EXPECT_TRUE(runMainLoopUntil([&] { return DeviceCommHandler::getLiveCount() == queuesBefore; }));
    }

    // An entry whose sensor has reported its static status (when `statusRead`).
    MidiDeviceEntry::Ptr add(const juce::String& portName, bool statusRead)
    {
        // The identifier comes from the list size before the entry is added, so the first is
        // "id-0" and the second "id-1"; numbering starts again after a clear().
        MidiDeviceEntry::Ptr entry = new MidiDeviceEntry(portName, "id-" + juce::String(entries.size()), host);
        if (statusRead)
        {
            kv_comm_hello_t hello {};
            std::memcpy(hello.handshake, KV_HANDSHAKE_VALUE, KV_HANDSHAKE_LENGTH);
            kv_comm_status_static_t status { 0, { 0xDE, 0xAD, 0, 1, 2, 3 }, 4, 5 };
            // The hello answer goes in first: an entry ignores a static status until a matching
            // hello has marked the device as a known sensor.
            for (const auto& payload : { answerPayload(hello, kv_comm_codec_hello),
                                         answerPayload(status, kv_comm_codec_status_static) })
            {
                const auto message = sensorMessage(payload);
                entry->handleSysexData(message.data(), static_cast<uint32_t>(message.size()));
            }
        }
        entries.add(entry);
        return entry;
    }

    // Initialised before any entry exists, so the destructor compares with the count from before
    // the test and not with zero.
    const int queuesBefore = DeviceCommHandler::getLiveCount();
    // Declared before the list, so it is destroyed after the entries that were given a reference
    // to it.
    QuietHost host;
    MidiDeviceEntry::List entries;
};

// Both sensors are unread, yet only "id-0" disappears. The survivor "id-1" appears under the key
// "0", so keys count the reported devices and not the positions in the list.
TEST_F(DeviceListReportTest, OnlyTheFirstUnreadSensorIsLeftOut)
{
    add("KV2 Relay", false);
    add("KV2 Relay", false);
    const auto json = DeviceListReport::build(entries);
    ASSERT_TRUE(json.has_value());
    const auto parsed = juce::JSON::parse(*json);
    ASSERT_NE(parsed.getDynamicObject(), nullptr);
    EXPECT_EQ(parsed.getDynamicObject()->getProperties().size(), 1);
    EXPECT_EQ(parsed["0"]["identifier"].toString(), "id-1");
}

// When nothing is left to report the result is an empty optional, not an empty JSON object.
TEST_F(DeviceListReportTest, ALoneUnreadSensorOrTheSessionPortMakesAnEmptyList)
{
    add("KV1 Stick", false);
    EXPECT_FALSE(DeviceListReport::build(entries).has_value());
    // Without this the stick would stay in the list, and the second check would no longer be about
    // the session port alone.
    entries.clear();
    add("Network Session 1", false);
    EXPECT_FALSE(DeviceListReport::build(entries).has_value());
}

// The unread E-Drums entry is listed with empty or false fields, which shows that being unread is
// not enough to be left out.
TEST_F(DeviceListReportTest, EachDeviceCarriesItsFieldsInOrder)
{
    add("E-Drums", false);
    add("KV1 Stick", true);
    const auto json = DeviceListReport::build(entries);
    ASSERT_TRUE(json.has_value());
    const auto parsed = juce::JSON::parse(*json);
    auto* kit = parsed["0"].getDynamicObject();
    ASSERT_NE(kit, nullptr);
    const auto& properties = kit->getProperties();
    const juce::StringArray expectedKeys { "name", "uuid", "identifier", "battery", "placement", "firmware",
                                           "hardware" };
    ASSERT_EQ(properties.size(), expectedKeys.size());
    // Compares by position, so swapping two fields fails the test even when all names are present.
    for (int i = 0; i < properties.size(); ++i)
        EXPECT_EQ(properties.getName(i).toString(), expectedKeys[i]);
    EXPECT_EQ(parsed["0"]["name"].toString(), "E-Drums");
    EXPECT_FALSE(static_cast<bool>(parsed["0"]["placement"]));
    EXPECT_EQ(parsed["0"]["uuid"].toString(), "");
    // 0xDE 0xAD 0 1 2 3 becomes lower-case hex joined by colons, with no leading zeros.
    EXPECT_EQ(parsed["1"]["uuid"].toString(), "de:ad:0:1:2:3");
    EXPECT_EQ(parsed["1"]["hardware"].toString(), "4");
    EXPECT_EQ(parsed["1"]["firmware"].toString(), "5");
}

} // namespace
} // namespace tambrix::test
