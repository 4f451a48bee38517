/*
 * Walks the onboarding pages for connecting an electronic kit, by cable and by Bluetooth, clicking
 * real buttons and reading the page stack after each move. Time passes through step(), so the
 * periodic engine calls of the third cable page can be counted from the calls that the test bed
 * records. The cable tests start from openChoice(), which leaves the first cable page on top, and
 * then go forward, switch roads or report a kit. Recorded calls and events are cleared just before
 * the stretch under test, so what is read afterwards belongs to that stretch alone.
 */
#include "WizardFixture.h"

#include "screens/onboarding/ElectronicKitCable1Screen.h"
#include "screens/onboarding/ElectronicKitCable3Screen.h"
#include "screens/onboarding/ElectronicKitPairingScreen.h"
#include "widgets/connection/CableSearchingWidget.h"
#include "widgets/dialogs/OnboardingHelpButton.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

#include <QLabel>

namespace {

// Matches by prefix, since a recorded call can carry arguments after its name.
int count(const QStringList& lines, const QString& name)
{
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const QString& line) { return line.startsWith(name); }));
}

// Keeps the two polling calls in their recorded order and cuts each at the first space, so a test
// can compare the sequence without the arguments and without other engine calls in between.
QStringList polls(const QStringList& lines)
{
    QStringList names;
    for (const QString& line : lines)
        if (line.startsWith("performHandshake") || line.startsWith("requestSensors"))
            names << line.section(' ', 0, 0);
    return names;
}

} // namespace

class CableRoadTest : public WizardFixture
{
protected:
    // Goes through the device choice instead of opening the cable page directly, so the stack
    // beneath matches what a user would have and the tests can compare it whole.
    void openChoice()
    {
        open(new ConnectDeviceScreen);
        click(top()->findChild<QAbstractButton*>("electronicKitCard"));
        step(400);
    }
    // Looked up from the page on top at each call. After a page change the same expression reaches
    // the new page's bar, whereas a pointer kept from before would still mean the earlier page's.
    OnboardingBottomWidget* bar() const { return top()->findChild<OnboardingBottomWidget*>(); }
};

TEST_F(CableRoadTest, TheCablePagesLeadToThePollingPageWhoseContinueShowsTheSearchingView)
{
    openChoice();
    ASSERT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitCable1Screen" }));
    EXPECT_EQ(find<QLabel>("onboardingTitle")->text(), "Get a USB Type-B Cable");
    screenshot("ekit-cable-1");
    // Drops the first page's events, so the list compared below holds just those of the two later
    // pages.
    analytics.clear();
    click(bar()->mainButton());
    step(400);
    EXPECT_EQ(stack().last(), "electronicKitCable2Screen");
    screenshot("ekit-cable-2");
    click(bar()->mainButton());
    step(10);
    ASSERT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitCable1Screen", "electronicKitCable2Screen",
                           "electronicKitCable3Screen" }));
    // Both later cable pages report the same event.
    EXPECT_EQ(analytics.names(), QStringList({ "ob_cable_screen_1_presented", "ob_cable_screen_1_presented" }));

    // The poll runs from the opening, every 500 ms, the handshake first.
    bed.clearEngineCalls();
    // With the 10 ms stepped after the click the page is now 490 ms old, just short of its first
    // poll. The next 10 ms reach 500, and the 1000 after that add the rounds at 1000 and 1500:
    // three pairs in all.
    step(480);
    EXPECT_TRUE(polls(bed.engineCalls()).isEmpty());
    step(10);
    EXPECT_EQ(polls(bed.engineCalls()), QStringList({ "performHandshake", "requestSensors" }));
    step(1000);
    EXPECT_EQ(polls(bed.engineCalls()),
        QStringList({ "performHandshake", "requestSensors", "performHandshake", "requestSensors", "performHandshake", "requestSensors" }));

    auto* page = qobject_cast<ElectronicKitCable3Screen*>(top());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bar()->isVisible());
    click(bar()->mainButton());
    EXPECT_TRUE(page->isSearching());
    step(10);
    // The search state changes within the click, but the bar's visibility is read only after a
    // short step.
    EXPECT_FALSE(bar()->isVisible());
    auto* searching = qobject_cast<CableSearchingWidget*>(page->searchingView());
    ASSERT_NE(searching, nullptr) << "the connection pages' searching view";
    EXPECT_TRUE(searching->isVisible());
    // The card holds the texts above it, so the view takes its content's height and all of it stays on screen.
    EXPECT_EQ(searching->form(), CableSearchingWidget::Form::compact);
    // heightFor() gives the height for the window's width; the compact form has to stay below it
    // to fit under the texts.
    EXPECT_LT(searching->height(), CableSearchingWidget::heightFor(window.width()));
    // The view and the titles sit in different parents, so their positions are mapped to the
    // window before they are compared.
    const QRect inWindow(searching->mapTo(&window, QPoint(0, 0)), searching->size());
    EXPECT_LE(inWindow.bottom(), window.height()) << "the view runs past the card's bottom";
    const QRect title(searching->findChild<QLabel*>("cableSearchingTitle")->mapTo(&window, QPoint(0, 0)),
        searching->findChild<QLabel*>("cableSearchingTitle")->size());
    EXPECT_GT(title.top(), find<QLabel>("onboardingTitle")->mapTo(&window, QPoint(0, 0)).y());
    screenshot("ekit-cable-3-searching");
    // The help link appears after 10 s in room kept for it: the card does not jump.
    const int heightBefore = searching->height();
    // The height taken before the wait must equal the one after it, which holds only if the hidden
    // button's room is already counted.
    step(CableSearchingWidget::helpDelayMs);
    ASSERT_TRUE(searching->helpButton()->isVisible());
    EXPECT_EQ(searching->height(), heightBefore);
    const QRect help(searching->helpButton()->mapTo(&window, QPoint(0, 0)), searching->helpButton()->size());
    EXPECT_GT(help.top(), title.bottom());
    EXPECT_LE(help.bottom(), window.height());
    screenshot("ekit-cable-3-searching-help");

    // The back arrow closes the page and its poll ends, searching or not.
    click(page->findChild<OnboardingBackButton*>());
    step(400);
    EXPECT_EQ(stack().last(), "electronicKitCable2Screen");
    // Cleared after the page has closed, so a poll that survived it would show up as about four
    // handshakes in the 2000 ms below.
    bed.clearEngineCalls();
    step(2000);
    EXPECT_EQ(count(bed.engineCalls(), "performHandshake"), 0);
}

TEST_F(CableRoadTest, SwitchingBetweenCableAndBluetoothReplacesTheRoadsFirstPage)
{
    openChoice();
    // Reads the stack at the time of each call, so it can be asked again after every switch.
    const auto neverBoth = [this] {
        return !(stack().contains("electronicKitCable1Screen") && stack().contains("electronicKitCompatibleScreen"));
    };
    // The secondary button swaps the top page for the other road's first page. The stack stays
    // three deep, and going back from either road leads to the device choice.
    click(bar()->secondaryButton());
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitCompatibleScreen" }));
    EXPECT_TRUE(analytics.names().contains("ob_bt_screen_1_presented"));
    EXPECT_EQ(find<QLabel>("onboardingTitle")->text(), "Check If the Drum Module is Bluetooth Compatible");
    screenshot("ekit-bluetooth-1");
    click(bar()->secondaryButton());
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitCable1Screen" }));
    EXPECT_TRUE(neverBoth());
    click(bar()->secondaryButton());
    step(400);
    click(bar()->mainButton());
    step(400);
    EXPECT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitCompatibleScreen", "electronicKitPairingScreen" }));
    EXPECT_TRUE(neverBoth());
}

TEST_F(CableRoadTest, ThePairingAreaTakesInputOnlyWhileItsConnectionPageIsOpen)
{
    openChoice();
    click(bar()->secondaryButton());
    step(400);
    click(bar()->mainButton());
    step(400);
    auto* page = qobject_cast<ElectronicKitPairingScreen*>(top());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(analytics.names().contains("ob_bt_screen_2_presented"));
    // The area is a navigator of its own inside the page, with a separate stack from the one that
    // stack() reports.
    Navigator* area = page->connectionArea();
    EXPECT_EQ(area->size(), QSize(752, 679));
    EXPECT_EQ(area->geometry().center(), page->rect().center());
    EXPECT_FALSE(page->isAreaActive());
    // With this attribute Qt passes mouse events to what lies beneath. The area covers the middle
    // of the page, so without it the empty area would swallow clicks meant for the page.
    EXPECT_TRUE(area->testAttribute(Qt::WA_TransparentForMouseEvents));
    screenshot("ekit-bluetooth-2");

    // Continue opens the connection screens inside the area: the pairing page while nothing is listed.
    click(bar()->mainButton());
    step(400);
    EXPECT_TRUE(page->isAreaActive());
    EXPECT_FALSE(area->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Two deep means the empty bottom page plus the connection screen. The outer stack still ends
    // with the pairing page, as checked below.
    ASSERT_EQ(area->depth(), 2);
    EXPECT_EQ(area->current()->page()->objectName(), "bluetoothConnectionScreen");
    EXPECT_EQ(stack().last(), "electronicKitPairingScreen");

    // Closing it brings the empty page back on top: the page's own controls take the clicks again.
    area->pop();
    step(400);
    EXPECT_FALSE(page->isAreaActive());
    EXPECT_TRUE(area->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(CableRoadTest, EachStepsHelpButtonNamesItsStep)
{
    openChoice();
    click(top()->findChild<OnboardingHelpButton*>());
    ASSERT_NE(analytics.last("ob_help_tapped"), nullptr);
    EXPECT_EQ(analytics.last("ob_help_tapped")->parameters.value("type").toString(), "cable1");
    ASSERT_EQ(openedPages.size(), 1);
    // Compares the end of the address alone, so the test does not depend on the host.
    EXPECT_TRUE(openedPages.front().endsWith("/pages/connect-your-drums-to-mac"));
}

TEST_F(CableRoadTest, AKitListedWhileSearchingReplacesThePollingPageByTheConnectedPage)
{
    openChoice();
    click(bar()->mainButton());
    step(400);
    click(bar()->mainButton());
    step(400);
    click(bar()->mainButton());
    // The kit arrives while the third page is searching. The stack is read without a step in
    // between, so the replacement has to happen within the report; the second cable page stays
    // beneath for going back.
    report({ { "kit-1", "Unknown Module", "kit-1" } }, 1);
    EXPECT_EQ(stack(), QStringList({ "home", "connectDeviceScreen", "electronicKitCable1Screen", "electronicKitCable2Screen",
                           "electronicKitConnectedScreen" }));
    step(400);
    bed.clearEngineCalls();
    // Four poll periods without a handshake show that being replaced ends the poll just as closing
    // does.
    step(2000);
    EXPECT_EQ(count(bed.engineCalls(), "performHandshake"), 0);
}
