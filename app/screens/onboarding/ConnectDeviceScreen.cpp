/*
 * Shows either the device choice or a summary of the connected inputs, and moves on by itself when
 * a suitable device appears. A sensor change first goes to showElectronicDrumKitScreen, which may
 * replace the page, and then rebuilds the content if the listed inputs differ from those shown.
 * The moved flag lets that automatic step happen once. Where the buttons lead depends on
 * insideFlow: onward through the onboarding pages, or back to the first page when the screen was
 * opened outside it.
 */
#include "ConnectDeviceScreen.h"

#include "CalibrateSensorsScreen1.h"
#include "ElectronicKitCable1Screen.h"
#include "HeadphonesScreen.h"
#include "OnboardingNavigation.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "services/analytics/OnboardingAnalytics.h"
#include "utils/Clock.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "utils/navigation/ConnectionScreenPresenter.h"
#include "utils/navigation/ElectronicKitConnectedScreenFactory.h"
#include "utils/navigation/PageLife.h"
#include "widgets/PageScaffold.h"
#include "widgets/onboarding/ConnectDeviceWidget.h"
#include "widgets/onboarding/DeviceSelectionWidget.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingImage.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"
#include "widgets/onboarding/OnboardingTextColumn.h"
#include "widgets/onboarding/SensorsTypeContent.h"

#include <QVBoxLayout>

namespace {

constexpr int selectionBottomMargin = 110;

// Lays the device cards centred, their bottom edge 110 points above the card's bottom.
class SelectionOverlay : public QWidget
{
public:
    // Reparenting hands the cards to the overlay, which then deletes them with itself.
    explicit SelectionOverlay(DeviceSelectionWidget* cards) : cards(cards)
    {
        setObjectName("deviceSelectionOverlay");
        cards->setParent(this);
    }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // In an overlay 600 high, cards 200 high get y = 600 - 110 - 200 = 290, so they end at
        // 490. The mask below is taken from the cards' geometry and so must follow the move.
        cards->move((width() - cards->width()) / 2, height() - selectionBottomMargin - cards->height());
        // Only the cards take the pointer.
        setMask(QRegion(cards->geometry()));
    }

private:
    DeviceSelectionWidget* cards;
};

// The badge at 70 %, centred and placed high (a quarter of the free height from the top).
class BadgeArea : public QWidget
{
public:
    BadgeArea() : badge(new ConnectDeviceWidget(0.7, this)) { setObjectName("connectDeviceMedia"); }

protected:
    void resizeEvent(QResizeEvent*) override
    {
        // The factor (1 - 0.75) / 2 is 0.125: with 400 free, the badge sits 50 from the top.
        const int free = height() - badge->height();
        // Vertical alignment -0.75 on the scale from -1 (top) to 1 (bottom).
        badge->move((width() - badge->width()) / 2, static_cast<int>(free * (1 - 0.75) / 2));
    }

private:
    ConnectDeviceWidget* badge;
};

} // namespace

ConnectDeviceScreen::ConnectDeviceScreen(QWidget* parent)
    : QWidget(parent), sensors(SharedModels::find<SensorsTarget>()), createdMs(Clock::shared().elapsedMs())
{
    setObjectName("connectDeviceScreen");
    body = new QWidget;
    body->setObjectName("connectDeviceBody");
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    PageScaffold::Options page;
    page.showTopBar = false;
    page.child = body;
    scaffold = new PageScaffold(std::move(page));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold);

    // Deferred until the constructor has returned, so that the stillShown check and a possible
    // replacing open meet a page its caller has had the chance to put on screen.
    Scheduler::shared().schedule(std::chrono::milliseconds(0), this, [this] { showElectronicDrumKitScreen(); });
    if (sensors != nullptr)
        connect(sensors, &SensorsTarget::changed, this, [this] {
            showElectronicDrumKitScreen();
            // Rebuilt only when what it shows changes: a rebuild replaces the cards, and a click pressed on
            // one would be lost.
            if (listedInputs() != shownInputs)
                rebuild();
        });
    OnboardingAnalytics::connectScreenPresented();
    OnboardingNavigation::installFirstPageBack(this);
    // Comes last, since rebuild needs body with its layout and the sensors pointer.
    LocalizationRefresh::install(this, [this] { rebuild(); });
}

bool ConnectDeviceScreen::insideFlow() const
{
    // Without an onboarding model the page counts as outside the flow, so its buttons close it
    // rather than lead on.
    const OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
    return onboarding != nullptr && onboarding->insideFlow();
}

qint64 ConnectDeviceScreen::seconds() const { return OnboardingNavigation::secondsSince(createdMs); }

bool ConnectDeviceScreen::stillShown() const
{
    // Also below a page pushed over it, such as the cable wizard.
    return PageLife::isShown(QPointer<QWidget>(const_cast<ConnectDeviceScreen*>(this)));
}

void ConnectDeviceScreen::showElectronicDrumKitScreen()
{
    // Sensor changes can keep arriving after the page has opened its successor; moved stops them
    // from opening a second one.
    if (moved || !stillShown())
        return;
    if (auto* onboarding = SharedModels::find<OnboardingTarget>())
        onboarding->showedConnectionHelp();
    if (sensors == nullptr)
        return;
    // A replacing push takes the place of whatever page is on top, the cable wizard included.
    if (sensors->electronicDrumKitConnected())
    {
        OnboardingAnalytics::connectedEKitPresented(seconds());
        moved = true;
        OnboardingNavigation::open(this, ElectronicKitConnectedScreenFactory::create(), OnboardingNavigation::replacing());
    }
    else if (sensors->korvanta2Connected())
    {
        moved = true;
        OnboardingNavigation::open(this, new HeadphonesScreen, OnboardingNavigation::replacing());
    }
}

std::pair<int, std::optional<SensorsType>> ConnectDeviceScreen::listedInputs() const
{
    // The kind is asked for only when something is listed, and it can be empty even then; rebuild
    // goes by the kind, not the count, in choosing between cards and summary.
    const int count = sensors != nullptr ? sensors->inputCount() : 0;
    return { count, count > 0 ? sensors->korvantaSensors() : std::nullopt };
}

void ConnectDeviceScreen::rebuild()
{
    // Returning before shownInputs is updated leaves it describing what is really on screen, so a
    // later sensor change still compares correctly.
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    shownInputs = listedInputs();
    const auto [count, kind] = *shownInputs;

    OnboardingSheetWidget::Options options;
    options.overlayInSafeArea = true;
    if (!kind)
    {
        auto* cards = new DeviceSelectionWidget([this] { noDevicePressed(); }, [this] { electronicKitPressed(); });
        cards->setLabels(texts.electronicDrumKit(), texts.noDevice());
        auto* column = new OnboardingTextColumn(nullptr);
        column->setTexts(texts.selectDeviceTitle());
        options.media = new OnboardingImage(
            "assets/images/onboarding/onboarding-select-device-desktop.png", OnboardingImage::Fit::contain, Qt::AlignCenter);
        options.content = column;
        options.overlay = new SelectionOverlay(cards);
    }
    else
    {
        // The label has to match summaryMainPressed: Calibrate appears just where that method
        // opens the calibration page, that is inside the flow with anything but an electronic kit.
        const bool continues = *kind == SensorsType::electronicDrumKit || !insideFlow();
        OnboardingBottomWidget::Options bar;
        bar.mainTitle = continues ? texts.continueButton() : texts.calibrateButton();
        bar.onMainPressed = [this] { summaryMainPressed(); };
        bar.pinnedToBottom = true;
        if (*kind == SensorsType::korvanta1)
        {
            // With 3 inputs the button offers to add more, with 4 it leads back to the connection;
            // both use the same handler, which repeats the limit of 4 for its event.
            bar.secondaryTitle = count >= 4 ? texts.backToConnectionButton() : texts.addMoreSensorsTitle();
            bar.onSecondaryPressed = [this] { summarySecondaryPressed(); };
        }
        auto* column = new OnboardingTextColumn(new OnboardingBottomWidget(std::move(bar)));
        column->setTexts(texts.deviceConnectedTitle(), SensorsTypeContent::getDescription(texts, *kind, count));
        options.media = new BadgeArea;
        options.content = column;
    }
    // The old frame is destroyed at once, together with its buttons, so rebuild must not be called
    // from a click handler of one of them. On the first pass frame is null and the delete does
    // nothing.
    delete frame;
    frame = new OnboardingSheetWidget(options);
    body->layout()->addWidget(frame);

    const OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
    const bool replay = onboarding != nullptr && onboarding->tutorialFromMore();
    // The arrow is a child of the page and not of frame, so it survives rebuilds and is created or
    // deleted only when the replay state changes.
    if (replay && back == nullptr)
    {
        back = new OnboardingBackButton(this);
        connect(back, &QAbstractButton::clicked, this, [this] { backPressed(); });
        // Made once the page is on screen: a child added then stays hidden until shown.
        back->show();
    }
    else if (!replay && back != nullptr)
    {
        delete back;
        back = nullptr;
    }
    // Keeps the arrow above the page's content, where it can be clicked.
    if (back != nullptr)
        back->raise();
}

void ConnectDeviceScreen::noDevicePressed()
{
    OnboardingAnalytics::connectButtonTapped(QStringLiteral("Touch Screen"));
    if (insideFlow())
        OnboardingNavigation::open(this, new HeadphonesScreen, OnboardingNavigation::replacing());
    else
        OnboardingNavigation::closeToFirst(this);
}

void ConnectDeviceScreen::electronicKitPressed()
{
    OnboardingAnalytics::connectButtonTapped(QStringLiteral("Electronic Drum Kit"));
    // Opened over this page, which stays alive beneath and keeps listening: once the kit connects,
    // showElectronicDrumKitScreen replaces the wizard.
    OnboardingNavigation::open(this, new ElectronicKitCable1Screen, OnboardingNavigation::over());
}

void ConnectDeviceScreen::summaryMainPressed()
{
    // Read afresh instead of from shownInputs, so the press acts on what is connected now; if the
    // last input has just gone, nothing happens.
    const int count = sensors != nullptr ? sensors->inputCount() : 0;
    const std::optional<SensorsType> kind = count > 0 ? sensors->korvantaSensors() : std::nullopt;
    if (!kind)
        return;
    if (*kind == SensorsType::electronicDrumKit)
        OnboardingAnalytics::connectedContinueTapped(seconds());
    else
        OnboardingAnalytics::connectedCalibrateTapped(count, seconds());
    if (auto* onboarding = SharedModels::find<OnboardingTarget>())
        onboarding->showedConnectionHelp();
    // Outside the flow there is no next page, so both kinds of input end here.
    if (!insideFlow())
    {
        OnboardingNavigation::closeToFirst(this);
        return;
    }
    QWidget* next = *kind == SensorsType::electronicDrumKit
        ? static_cast<QWidget*>(new HeadphonesScreen)
        : new CalibrateSensorsScreen1;
    OnboardingNavigation::open(this, next, OnboardingNavigation::replacing());
}

void ConnectDeviceScreen::summarySecondaryPressed()
{
    // The event belongs to the label for adding sensors, so it is skipped from 4 inputs on, while
    // the connection screens open either way.
    if (sensors != nullptr && sensors->inputCount() < 4)
        OnboardingAnalytics::connectedAddMoreTapped();
    ConnectionScreenPresenter::open(this, true);
}

void ConnectDeviceScreen::backPressed()
{
    // The replay is marked as ended before the pages close, since this page is on its way out
    // after that call.
    if (auto* onboarding = SharedModels::find<OnboardingTarget>())
        onboarding->setReplayRunning(false);
    OnboardingNavigation::closeToFirst(this);
}
