/*
 * Keeps a chain of single timers running from construction, each poll asking the hooks to look at
 * the devices and then scheduling the next. The chain ends when the page, once shown, is no longer
 * in its navigator, or when the destructor cancels it. The main button has no influence on the
 * polling.
 */
#include "ElectronicKitCable3Screen.h"

#include "ElectronicKitWizardHooks.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "widgets/onboarding/OnboardingTextColumn.h"

ElectronicKitCable3Screen::ElectronicKitCable3Screen(QWidget* parent)
    : ElectronicKitStepScreen({ .name = "electronicKitCable3Screen",
                                  .picture = "assets/images/onboarding/onboarding-macbook.jpg",
                                  .title = [](const AppLocalizations& t) { return t.connectCableToComputer(); },
                                  .body = [](const AppLocalizations& t) { return t.connectCableToComputerDescription(); },
                                  .mainTitle = [](const AppLocalizations& t) { return t.continueButton(); },
                                  .secondaryTitle = {},
                                  .helpSource = ElectronicKitHelpSource::cable3 },
          parent)
{
    // Both cable steps after the first report the same event.
    OnboardingAnalytics::cableScreen1Presented();
    schedulePoll();
}

ElectronicKitCable3Screen::~ElectronicKitCable3Screen()
{
    // Zero means that no timer is pending, as poll() clears the id when it starts.
    if (pollTimer != 0)
        Scheduler::shared().cancel(pollTimer);
}

void ElectronicKitCable3Screen::showEvent(QShowEvent* event)
{
    ElectronicKitStepScreen::showEvent(event);
    opened = true;
}

void ElectronicKitCable3Screen::mainPressed()
{
    // A second press would build and insert another searching view.
    if (searching)
        return;
    searching = true;
    searchingWidget = ElectronicKitWizardHooks::shared().cableSearchingView();
    column()->replaceBar(searchingWidget);
}

void ElectronicKitCable3Screen::schedulePoll()
{
    pollTimer = Scheduler::shared().schedule(std::chrono::milliseconds(pollIntervalMs), this, [this] { poll(); });
}

void ElectronicKitCable3Screen::poll()
{
    // This timer has fired, so its id is dropped before the early return below; the destructor
    // then has nothing to cancel.
    pollTimer = 0;
    // A page that has left its navigator (back arrow, replaced by the connected page) polls no more, even
    // while its widget waits to be deleted.
    if (opened && !PageLife::isShown(QPointer<QWidget>(this)))
        return;
    ElectronicKitWizardHooks::shared().pollDevices();
    // Scheduled only after the work, so two polls never overlap.
    schedulePoll();
}
