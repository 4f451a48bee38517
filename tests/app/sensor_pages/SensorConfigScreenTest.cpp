/*
 * Opens the settings page of one sensor and checks how a name typed there reaches the model, the
 * stored settings, the page title and the analytics. Device lists are posted through the fake
 * engine, so the model changes only once the event loop has delivered them; listDevice() and
 * clearDevices() therefore wait for the result. A rename shows at once while typing, but its event
 * is counted only after the page has closed, which is why those tests end with close() before they
 * look at the count.
 */
#include "LayoutCheck.h"
#include "SensorPagesFixture.h"

#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/SensorsModel.h"
#include "screens/connection/SensorConfigScreen.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// The same id as the uuid in deviceList(); the page finds its sensor by it, and the chosen name is
// stored under it.
const QString address = QStringLiteral("AA:BB:CC");

// The name is pasted into the json unescaped, so it must not contain quotes or backslashes.
std::string deviceList(const char* name)
{
    return std::string(R"({"0":{"uuid":"AA:BB:CC","name":")") + name
        + R"(","battery":64,"placement":false,"firmware":"2.1","hardware":"4","identifier":"25 0"}})";
}

} // namespace

// The sensors model in the registry, fed with device lists through the real receiver.
class SensorConfigScreenTest : public SensorPagesFixture
{
protected:
    void SetUp() override
    {
        SensorPagesFixture::SetUp();
        auto providers = std::make_unique<Providers>();
        auto owned = std::make_unique<SensorsModel>(nullptr, bed.services());
        // The raw pointer is taken before ownership moves into the registry, and is valid only
        // until the registry is replaced in TearDown().
        sensors = owned.get();
        providers->provideAs<ElectronicDrumKitTarget>(std::make_unique<ElectronicDrumKitModel>(bed.services()));
        providers->provideAs<SensorsTarget>(std::move(owned));
        Providers::install(std::move(providers));
        showRoot(new QLabel(QStringLiteral("devices")));
        listDevice("KV1 Sensor");
    }
    void TearDown() override
    {
        // Pages go first, while the models they use are still in the registry; only then is the
        // registry emptied and the base fixture taken down.
        freshNavigator();
        Providers::install(nullptr);
        SensorPagesFixture::TearDown();
    }

    // Waits on name, the name the device reports, and not on displayName, which a rename changes.
    // That way it also works for a sensor renamed earlier in the same test.
    void listDevice(const char* name)
    {
        using tambrix::NativeValue;
        ASSERT_TRUE(fake_engine::postToApplication(NativeValue(NativeValue::Array { "handleAvailableMidiDevicesUpdated", deviceList(name) })));
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] {
            return sensors->items().size() == 1 && sensors->items()[0].name == QLatin1String(name);
        }));
    }
    void clearDevices()
    {
        using tambrix::NativeValue;
        ASSERT_TRUE(fake_engine::postToApplication(NativeValue(NativeValue::Array { "handleDevicesEmpty" })));
        ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return sensors->items().empty(); }));
    }

    SensorConfigScreen* open()
    {
        page = new SensorConfigScreen(address);
        TambrixNavigator::push(navigator, page);
        advance(400);
        return page;
    }
    void close()
    {
        navigator->popWithoutAsking();
        // Lets the closing transition finish; advance() also runs deferred deletes, so the page is
        // really destroyed and the QPointer has become null.
        advance(600);
        ASSERT_EQ(page.data(), nullptr);
    }
    int renamedEvents() const { return analytics.names().count(QStringLiteral("sensor_renamed")); }

    DeviceTestBed bed;
    SensorsModel* sensors = nullptr;
    QPointer<SensorConfigScreen> page;
};

TEST_F(SensorConfigScreenTest, ShowsTheSensorAndRenamesItEverywhereAsItIsTyped)
{
    open();
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), QStringLiteral("KV1 Sensor"));
    EXPECT_EQ(page->nameField()->text(), QStringLiteral("KV1 Sensor"));
    EXPECT_EQ(page->batteryText()->text(), QStringLiteral("64%"));
    EXPECT_EQ(page->infoValue(0)->text(), address);
    EXPECT_EQ(page->infoValue(1)->text(), QStringLiteral("2.1"));
    EXPECT_EQ(page->infoValue(2)->text(), QStringLiteral("4"));
    screenshot(QStringLiteral("sensor-config"));

    // Created after the page is open, so it sees only the changes made by typing.
    QSignalSpy notified(sensors, &SensorsModel::changed);
    // With the text selected, the first key replaces the old name instead of adding to it.
    page->nameField()->selectAll();
    QTest::keyClicks(page->nameField(), QStringLiteral("Snare"));
    EXPECT_EQ(sensors->getSensor(address)->displayName, QStringLiteral("Snare"));
    EXPECT_EQ(bed.settings.getString(address), QStringLiteral("Snare")) << "stored under the device's id";
    EXPECT_GE(notified.size(), 1);
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), QStringLiteral("Snare"));
    close();
    // Five keystrokes renamed the sensor step by step, yet the whole visit counts as one rename.
    EXPECT_EQ(renamedEvents(), 1);
}

TEST_F(SensorConfigScreenTest, TheNameTakesTwentyCharactersWithoutLineBreaks)
{
    open();
    page->nameField()->clear();
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), QString()) << "an emptied field leaves an empty title";
    QTest::keyClicks(page->nameField(), QStringLiteral("abcdefghijklmnopqrst"));
    QTest::keyClicks(page->nameField(), QStringLiteral("u"));
    EXPECT_EQ(page->nameField()->text(), QStringLiteral("abcdefghijklmnopqrst")) << "the 21st character is refused";
    // The breaks go first and the cut comes after: "FloorTom with a long tail" cut to 20
    // characters ends after "long".
    EXPECT_EQ(SensorConfigScreen::cleanName(QStringLiteral("Floor\nTom\r\n with a long tail")), QStringLiteral("FloorTom with a long"));
}

TEST_F(SensorConfigScreenTest, RenamingBackBeforeClosingSendsNothing)
{
    open();
    page->nameField()->setText(QStringLiteral("Kick"));
    // The name is the same as at opening again, so what counts is the name at closing, not whether
    // edits were made in between.
    page->nameField()->setText(QStringLiteral("KV1 Sensor"));
    close();
    EXPECT_EQ(renamedEvents(), 0);
}

TEST_F(SensorConfigScreenTest, ADisconnectedSensorKeepsItsTitleAndCountsAsRenamedOnClose)
{
    open();
    clearDevices();
    EXPECT_TRUE(page->showsDisconnected());
    EXPECT_EQ(page->scaffold()->titleLabel()->text(), QStringLiteral("KV1 Sensor"));
    screenshot(QStringLiteral("sensor-config-disconnected"));
    close();
    // No name was typed here: the sensor's absence at closing is enough for the event to be sent.
    EXPECT_EQ(renamedEvents(), 1);
}

// The page over the device list in a navigator of the host's own, as a device row pushes it, at both window
// sizes and in three languages: renamed to a name of the longest length, and after the sensor went.
TEST_F(SensorConfigScreenTest, ThePageFitsItsWindowListedAndDisconnected)
{
    const auto overList = [this](QWidget* host) {
        // The disconnected page leaves the list empty, so the sensor has to be listed again before
        // another page is built.
        if (sensors->items().empty())
            listDevice("KV1 Sensor");
        auto* pages = new Navigator(host);
        pages->push(new PageRoute(new QLabel(QStringLiteral("devices"))));
        page = new SensorConfigScreen(address);
        TambrixNavigator::push(pages, page.data());
        return pages;
    };
    const auto renamed = [this] {
        advance(600);
        // Exactly 20 characters, the most the field takes.
        page->nameField()->setText(QStringLiteral("Floor Tom Left Stick"));
        advance(100);
        const QLineEdit* name = page->nameField();
        // A line edit scrolls text that is too long instead of growing, so its width is compared
        // with the width of the text.
        EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text())) << "the whole name shows beside its label";
    };
    tambrix::test::checkLayouts({
        { "sensor-config", overList, renamed },
        { "sensor-config-disconnected", overList,
            [this, renamed] {
                // The rename needs the sensor in the list, so the list is emptied only afterwards.
                renamed();
                clearDevices();
                advance(100);
            } },
    });
}
