/*
 * Drives the device choice page through the real navigator and models, then checks the page stack,
 * the texts shown and the analytics events. The parameterised test takes each row of one table
 * twice, during a first run and after it: it sends the row's device list through the fake engine
 * and, where a summary stays, presses its main button. The tests after it cover the cards, the
 * back requests, the window's close and the page that follows the headphones advice. Actions are
 * followed by step(), because page changes run on the manual scheduler and are not finished when a
 * click returns.
 */
#include "FlowFixture.h"

#include "screens/onboarding/ConnectDeviceScreen.h"
#include "screens/onboarding/HeadphonesScreen.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/onboarding/DeviceSelectionItem.h"
#include "widgets/onboarding/DeviceSelectionWidget.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <cctype>
#include <optional>

namespace {

// The fields stand in the order uuid, name, identifier. The tables below expect this port to be
// taken for an electronic kit.
const FlowFixture::Port kit { "TD17-XY99", "TD-17 MIDI 1", "24 0" };
const FlowFixture::Port secondGeneration { "AA:BB", "KV2: Stick", "25 0" };

// The number goes into all three fields, so the ports of one list stay distinct: 1 gives "CC:01",
// "KV1 Stick 1" and "31 0".
FlowFixture::Port firstGeneration(int number)
{
    return { "CC:0" + std::to_string(number), "KV1 Stick " + std::to_string(number), std::to_string(30 + number) + " 0" };
}

// Counts from 1, so firstGenerations(4) ends with "KV1 Stick 4", and a count of 0 gives an empty
// list.
std::vector<FlowFixture::Port> firstGenerations(int count)
{
    std::vector<FlowFixture::Port> ports;
    for (int number = 1; number <= count; ++number)
        ports.push_back(firstGeneration(number));
    return ports;
}

// One device list and what must follow from it. When the title is empty the test returns after the
// stack check, so the fields after the title are not read for that row.
struct Case
{
    const char* name;
    std::vector<FlowFixture::Port> ports;
    // The page on top once the list has arrived (the device choice itself when it does not move on).
    QString top;
    // The summary as shown (empty title: no summary).
    QString title;
    QString description;
    // Holds for a first run only; outside the flow the test expects "Continue" on the main button,
    // whatever the row says.
    QString mainInFlow;
    // Compared with the button's text directly, so an empty value means a button without text.
    QString secondary;
    // The main button's event and the page it opens inside the flow.
    QString mainEvent;
    // The event's "amount" parameter. No value means that the event must not carry the parameter
    // at all, which is not the same as an amount of 0.
    std::optional<int> amount;
    QString afterMain;
};

// Built on the first call and shared from then on, so references to its rows stay valid. The order
// of the ports matters: the first generation port before the kit expects "2 sensors connected."
// with amount 2, while the kit before the same port expects the drum kit text and no amount. The
// instantiation below picks rows by index, so a change in their number must be carried over there.
const std::vector<Case>& cases()
{
    static const std::vector<Case> table = {
        { "nothing", {}, "connectDeviceScreen", "", "", "", "", "", std::nullopt, "" },
        { "electronic kit", { kit }, "electronicKitConnectedScreen", "", "", "", "", "", std::nullopt, "" },
        { "second generation", { secondGeneration }, "headphonesScreen", "", "", "", "", "", std::nullopt, "" },
        { "first generation and a kit", { firstGeneration(1), kit }, "connectDeviceScreen", "Device Connected",
            "2 sensors connected.", "Calibrate", "Add More Sensors", "ob_connected_calibrate_tapped", 2,
            "calibrateSensorsScreen1" },
        { "kit and first generation", { kit, firstGeneration(1) }, "connectDeviceScreen", "Device Connected",
            "Your electronic drum kit is now ready to use.", "Continue", "", "ob_connected_continue_tapped",
            std::nullopt, "headphonesScreen" },
        { "first generation x1", firstGenerations(1), "connectDeviceScreen", "Device Connected", "1 sensor connected.",
            "Calibrate", "Add More Sensors", "ob_connected_calibrate_tapped", 1, "calibrateSensorsScreen1" },
        { "first generation x4", firstGenerations(4), "connectDeviceScreen", "Device Connected", "4 sensors connected.",
            "Calibrate", "Back to Connect Devices", "ob_connected_calibrate_tapped", 4, "calibrateSensorsScreen1" },
    };
    return table;
}

// The parameter pairs an index into cases() with a flag that is true while the first run is still
// going on.
class DeviceChoiceTest : public FlowFixture, public ::testing::WithParamInterface<std::tuple<size_t, bool>>
{
protected:
    void SetUp() override
    {
        // Must come before the base SetUp(), which reads firstRun to decide whether to store that
        // onboarding was already tried. Set afterwards, both halves of the parameter would run as
        // a first run.
        firstRun = std::get<1>(GetParam());
        FlowFixture::SetUp();
    }
    const Case& testCase() const { return cases()[std::get<0>(GetParam())]; }
    bool insideFlow() const { return std::get<1>(GetParam()); }
};

// Gives an empty string for a null page, a missing label and a hidden label alike, so an expected
// empty text also passes when there is no label. isVisibleTo() judges the label relative to the
// page, whether or not the page itself is on screen.
QString labelText(QWidget* page, const char* name)
{
    auto* label = page != nullptr ? page->findChild<QLabel*>(name) : nullptr;
    return label != nullptr && label->isVisibleTo(page) ? label->text() : QString();
}

TEST_P(DeviceChoiceTest, FollowsTheDeviceListThroughTheEngineReceiver)
{
    const Case& c = testCase();
    auto* choice = open(new ConnectDeviceScreen);
    ASSERT_EQ(stack(), QStringList({ "home", "connectDeviceScreen" }));
    EXPECT_EQ(analytics.names(), QStringList { "ob_connect_screen_presented" });
    EXPECT_FALSE(onboarding->showConnectionHelp()) << "opening the choice marks the help as shown";
    EXPECT_EQ(labelText(choice, "onboardingTitle"), "Select a Device");

    // The row without ports sends no list at all, so the page is checked just as it opened.
    if (!c.ports.empty())
        report(c.ports, c.ports.size());

    // Moving on replaces the device choice; a summary stays on it.
    const QStringList expected = c.top == "connectDeviceScreen" ? QStringList { "home", "connectDeviceScreen" }
                                                               : QStringList { "home", c.top };
    ASSERT_EQ(stack(), expected) << c.name;
    // An equality of two conditions, so it also fails when the kit event is sent for a row that
    // should not open the kit page.
    EXPECT_EQ(analytics.names().contains("ob_connected_e_kit_presented"), c.top == "electronicKitConnectedScreen")
        << c.name;
    // Past this point the device choice is still on the stack. In the rows that moved on it has
    // been replaced, so its pointer is not used again.
    if (c.title.isEmpty())
        return;

    EXPECT_EQ(labelText(choice, "onboardingTitle"), c.title) << c.name;
    EXPECT_EQ(labelText(choice, "onboardingBody"), c.description) << c.name;
    auto* bar = choice->findChild<OnboardingBottomWidget*>("onboardingBottom");
    ASSERT_NE(bar, nullptr) << c.name;
    EXPECT_EQ(bar->mainTitle(), insideFlow() ? c.mainInFlow : QString("Continue")) << c.name;
    EXPECT_EQ(bar->secondaryButton()->text(), c.secondary) << c.name;

    // Drops the events sent on opening and on the list's arrival, so that the front event below is
    // the one caused by the press.
    analytics.clear();
    choice->summaryMainPressed();
    step(400);
    ASSERT_FALSE(analytics.events.empty());
    const auto& event = analytics.events.front();
    EXPECT_EQ(event.name, c.mainEvent) << c.name;
    EXPECT_EQ(event.parameters.contains("amount"), c.amount.has_value()) << c.name;
    if (c.amount)
    {
        EXPECT_EQ(event.parameters.value("amount").toInt(), *c.amount) << c.name;
    }
    // The same press has two outcomes: in the flow the next page takes the place of the device
    // choice, and outside it only "home" remains.
    if (insideFlow())
        EXPECT_EQ(stack(), QStringList({ "home", c.afterMain })) << c.name;
    else
        EXPECT_EQ(stack(), QStringList { "home" }) << c.name << ": outside the flow the main button only closes";
}

// Range leaves out its end, so 0 to 7 covers the indexes 0 to 6, one for each row of cases(). With
// the two flag values that makes 14 tests. A row added to the table runs only once the end is
// raised, and an end beyond the table would index past it.
INSTANTIATE_TEST_SUITE_P(Devices, DeviceChoiceTest,
    ::testing::Combine(::testing::Range<size_t>(0, 7), ::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<size_t, bool>>& info) {
        std::string name = cases()[std::get<0>(info.param)].name;
        // GoogleTest accepts only letters, digits and underscores here, so "first generation x4"
        // becomes "first_generation_x4_inFlow". The names must also stay unique after the
        // replacement. The cast is needed because isalnum() is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name + (std::get<1>(info.param) ? "_inFlow" : "_outsideFlow");
    });

// Leaves firstRun at its default, so these tests start inside a first run unless they finish it
// themselves.
class DeviceChoicePagesTest : public FlowFixture
{
};

TEST_F(DeviceChoicePagesTest, AReplacingPushTakesTheCablePagesPlaceAndTheChoiceNoLongerMovesOn)
{
    auto* choice = open(new ConnectDeviceScreen);
    auto* cards = choice->findChild<DeviceSelectionWidget*>("deviceSelection");
    ASSERT_NE(cards, nullptr);
    cards->electronicKitCard()->click();
    step(400);
    ASSERT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitCable1Screen" }));
    EXPECT_EQ(analytics.last("ob_connect_button_tapped")->parameters.value("type").toString(), "Electronic Drum Kit");

    // The choice lies under the cable page when the list arrives. The connected page must replace
    // the cable page on top and leave the choice below it in place.
    report({ kit }, 1);
    EXPECT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitConnectedScreen" }));
    EXPECT_TRUE(choice->movedOn());

    // A second notification pushes nothing more.
    report({ kit, secondGeneration }, 2);
    EXPECT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitConnectedScreen" }));
}

// A device list that changes nothing the page shows leaves its cards alone: a click pressed on one when the
// list arrives goes through.
TEST_F(DeviceChoicePagesTest, ADeviceListBetweenPressAndReleaseKeepsTheClick)
{
    auto* choice = open(new ConnectDeviceScreen);
    DeviceSelectionItem* card = choice->findChild<DeviceSelectionWidget*>("deviceSelection")->noDeviceCard();
    QTest::mousePress(card, Qt::LeftButton);
    // Sends the signal without touching the list, which is exactly the case of a notification that
    // changes nothing shown.
    emit sensors->changed();
    // The very same object must survive. A click needs press and release on one widget, so a
    // rebuilt card would never complete it.
    ASSERT_EQ(choice->findChild<DeviceSelectionWidget*>("deviceSelection")->noDeviceCard(), card);
    QTest::mouseRelease(card, Qt::LeftButton);
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "headphonesScreen" }));
}

TEST_F(DeviceChoicePagesTest, NoDeviceGoesToTheHeadphonesAdviceWhoseContinueFollowsTheList)
{
    auto* choice = open(new ConnectDeviceScreen);
    choice->findChild<DeviceSelectionWidget*>("deviceSelection")->noDeviceCard()->click();
    step(400);
    ASSERT_EQ(stack(), QStringList({ "home", "headphonesScreen" }));
    EXPECT_EQ(analytics.last("ob_connect_button_tapped")->parameters.value("type").toString(), "Touch Screen");
    EXPECT_NE(analytics.last("ob_headphones_screen_presented"), nullptr);

    // The cast is unchecked and relies on the stack assertion above, which ends the test if
    // another page is on top.
    static_cast<HeadphonesScreen*>(top())->continuePressed();
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "fingerDrummingScreen" }));
}

// The three lists hold one port each, so report() can tell a new list from the previous one only
// by its first name, which differs from row to row.
TEST_F(DeviceChoicePagesTest, HeadphonesContinueByTheKindListedWhenPressed)
{
    struct Row
    {
        const char* name;
        std::vector<Port> ports;
        QString next;
    };
    const Row rows[] = {
        { "second generation", { secondGeneration }, "calibrateSensorsScreen" },
        { "an electronic kit", { kit }, "exploreCoursesScreen" },
        { "first generation", firstGenerations(1), "exploreCoursesScreen" },
    };
    for (const Row& row : rows)
    {
        report(row.ports, row.ports.size());
        auto* advice = open(new HeadphonesScreen);
        advice->continuePressed();
        step(400);
        EXPECT_EQ(stack(), QStringList({ "home", row.next })) << row.name;
        // Returns to "home" so that the next row opens on the same stack. The device list is not
        // reset here; the next report() replaces it.
        root->popToFirst();
        step(400);
    }
}

// Both counts open the device list, but only a count below four sends the "add more" event, in
// line with the table above, where four sensors turn the button into "Back to Connect Devices".
TEST_F(DeviceChoicePagesTest, SecondaryButtonOpensTheConnectionScreensAndCountsAddMoreBelowFour)
{
    for (const int count : { 1, 4 })
    {
        report(firstGenerations(count), static_cast<size_t>(count));
        auto* choice = open(new ConnectDeviceScreen);
        analytics.clear();
        choice->summarySecondaryPressed();
        step(400);
        EXPECT_EQ(top()->objectName(), "deviceListScreen") << count;
        EXPECT_EQ(analytics.names().contains("ob_connected_add_more_tapped"), count < 4) << count;
        root->popToFirst();
        step(400);
    }
}

TEST_F(DeviceChoicePagesTest, BackDuringAReplayClearsTheReplayOnlyFromTheButton)
{
    // The two halves share this replay state: the back request must leave it standing, since the
    // button's click is then checked for clearing it.
    bed.settings.setBool(OnboardingModel::tutorialFromMoreKey, true);
    onboarding->setReplayRunning(true);

    auto* choice = open(new ConnectDeviceScreen);
    root->maybePop();
    step(400);
    EXPECT_EQ(stack(), QStringList { "home" }) << "a back request returns to the first page";
    EXPECT_TRUE(onboarding->replayingOnboarding()) << "and keeps the replay flag";

    choice = open(new ConnectDeviceScreen);
    ASSERT_NE(choice->backButton(), nullptr);
    choice->backButton()->click();
    step(400);
    EXPECT_EQ(stack(), QStringList { "home" });
    EXPECT_FALSE(onboarding->replayingOnboarding());
}

TEST_F(DeviceChoicePagesTest, BackOnAFirstRunLeavesTheWindowAndThePageAsTheyAre)
{
    // The flow's first page has nothing before it; only the window's close ends the program.
    open(new ConnectDeviceScreen);
    ASSERT_TRUE(window.isVisible());
    root->maybePop();
    step(400);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(stack(), QStringList({ "home", "connectDeviceScreen" }));

    // Its next page, which took its place, is the first page now.
    top()->findChild<DeviceSelectionWidget*>("deviceSelection")->noDeviceCard()->click();
    step(400);
    ASSERT_EQ(stack(), QStringList({ "home", "headphonesScreen" }));
    // Tries the other way back, requestBack() instead of maybePop(), on the page that has replaced
    // the device choice.
    root->requestBack();
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "headphonesScreen" }));
}

TEST_F(DeviceChoicePagesTest, BackOnTheDeviceChoiceOpenedAfterTheFirstRunClosesIt)
{
    // From the connection button, once the flow is over: a page like any other.
    onboarding->finishOnboarding(QStringLiteral("test"));
    open(new ConnectDeviceScreen);
    root->requestBack();
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home" }));
    EXPECT_TRUE(window.isVisible());
}

} // namespace

namespace {

TEST_F(DeviceChoicePagesTest, TheWindowsCloseRequestQuitsOnAFirstRunAndEndsAReplay)
{
    open(new ConnectDeviceScreen);
    bed.settings.setBool(OnboardingModel::tutorialFromMoreKey, true);
    // close() returns false when the close event is refused. The page is then gone although the
    // window stays, which is why a new one is opened for the second half.
    EXPECT_FALSE(window.close()) << "a replay keeps the window";
    step(400);
    EXPECT_EQ(stack(), QStringList { "home" });
    EXPECT_TRUE(window.isVisible());

    bed.settings.setBool(OnboardingModel::tutorialFromMoreKey, false);
    open(new ConnectDeviceScreen);
    EXPECT_TRUE(window.close()) << "a first run lets the application close";
}

} // namespace
