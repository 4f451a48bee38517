/*
 * Lays a fixed-size navigator over the step page and switches it between letting clicks through
 * and taking them. The main button activates it and opens the connection page inside; stackChanged
 * then leads to areaChanged(), which deactivates it once the empty start page is on top again.
 */
#include "ElectronicKitPairingScreen.h"

#include "services/analytics/OnboardingAnalytics.h"
#include "utils/AppLocalization.h"
#include "utils/clippers/RoundedClipEffect.h"
#include "utils/navigation/ConnectionScreenPresenter.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/PageRoute.h"
#include "widgets/dialogs/OnboardingHelpButton.h"

ElectronicKitPairingScreen::ElectronicKitPairingScreen(QWidget* parent)
    : ElectronicKitStepScreen({ .name = "electronicKitPairingScreen",
                                  .picture = "assets/images/onboarding/onboarding-bluetooth-pairing-desktop.jpg",
                                  .title = [](const AppLocalizations& t) { return t.pairingWithComputerTitle(); },
                                  .body = [](const AppLocalizations& t) { return t.pairingDrumModuleDescription(); },
                                  .mainTitle = [](const AppLocalizations& t) { return t.continueButton(); },
                                  .secondaryTitle = {},
                                  .helpSource = ElectronicKitHelpSource::bluetooth2 },
          parent)
{
    OnboardingAnalytics::bluetoothScreen2Presented();
    area = new Navigator(this);
    area->setObjectName(QStringLiteral("pairingArea"));
    area->setFixedSize(areaSize);
    area->setGraphicsEffect(new RoundedClipEffect(areaRadius, area));
    startPage = new QWidget;
    startPage->setObjectName(QStringLiteral("pairing"));
    area->push(new PageRoute(startPage));
    // Connected after the start page is pushed, so that first push does not reach areaChanged().
    connect(area, &Navigator::stackChanged, this, [this] { areaChanged(); });
    // The flag is already false; the call is needed for the mouse attribute and the stacking
    // order.
    setAreaActive(false);
}

void ElectronicKitPairingScreen::mainPressed()
{
    // Must come before the opening, as areaChanged() ignores an inactive area.
    setAreaActive(true);
    // The presenter opens its page on the navigator of the key it is given: the area's.
    ConnectionScreenPresenter::open(startPage, true);
}

void ElectronicKitPairingScreen::setAreaActive(bool active)
{
    areaActive = active;
    // While inactive the area lets every click through to the page's own buttons.
    area->setAttribute(Qt::WA_TransparentForMouseEvents, !active);
    area->raise();
    // The area was just raised over everything, so the help button is lifted above it again to
    // stay reachable.
    helpButton()->raise();
}

void ElectronicKitPairingScreen::areaChanged()
{
    if (!areaActive || area->current() == nullptr || area->current()->page() != startPage)
        return;
    // If this page itself is no longer shown, the area is left as it is.
    if (PageLife::isShown(QPointer<QWidget>(this)))
        setAreaActive(false);
}

void ElectronicKitPairingScreen::resizeEvent(QResizeEvent* event)
{
    ElectronicKitStepScreen::resizeEvent(event);
    // Centres the area: a page of 1000 by 800 puts it at 124, 60 (121 / 2 rounds down). On a page
    // 700 wide x is -26, so both sides are cut equally.
    area->move((width() - area->width()) / 2, (height() - area->height()) / 2);
    area->raise();
    helpButton()->raise();
}
