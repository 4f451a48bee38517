/*
 * Shows which kit was recognised and lets the user go on or open the drum-module settings. Model
 * changes, language changes and setShownKit all lead to rebuild(), which writes the texts, records
 * in builtKit what the buttons now stand for and schedules one look for a late match. The two
 * button handlers read builtKit, not kit. The settings page reports back through a callback into
 * setShownKit.
 */
#include "ElectronicKitConnectedScreen.h"

#include "ElectronicKitSettingsScreen.h"
#include "HeadphonesScreen.h"
#include "OnboardingNavigation.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/OnboardingTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "utils/navigation/PageLife.h"
#include "utils/styles/Theme.h"
#include "widgets/dialogs/OnboardingHelpButton.h"
#include "widgets/onboarding/ElectronicKitPicture.h"
#include "widgets/onboarding/OnboardingBackButton.h"
#include "widgets/onboarding/OnboardingBottomWidget.h"
#include "widgets/onboarding/OnboardingSheetWidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* styledLabel(Theme::TextRole role, const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setFont(Theme::text(role).font());
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::text(role).color.name()));
    // Kit names come from the server or the device: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

// The model is null when the registry has no such target or holds one of another class; the page
// then works without a match.
ElectronicKitConnectedScreen::ElectronicKitConnectedScreen(QWidget* parent)
    : QWidget(parent), model(dynamic_cast<ElectronicDrumKitModel*>(SharedModels::find<ElectronicDrumKitTarget>()))
{
    setObjectName("electronicKitConnectedScreen");
    kit = modelMatch();

    kitPicture = new ElectronicKitPicture;
    auto* content = new QWidget;
    content->setObjectName("electronicKitConnectedContent");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 32, 20, 0);
    column->setSpacing(16);
    title = styledLabel(Theme::TextRole::headlineMedium, "drumKitConnectedTitle");
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(title);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    kitName = styledLabel(Theme::TextRole::titleLarge, "connectedKitName");
    kitName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connected = styledLabel(Theme::TextRole::bodyLarge, "connectedTitle");
    // The status keeps to one line, while the kit name beside it has the stretch and wraps in the
    // space that is left.
    connected->setWordWrap(false);
    row->addWidget(kitName, 1);
    row->addWidget(connected, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(row);
    column->addStretch(1);
    OnboardingBottomWidget::Options barOptions;
    barOptions.onMainPressed = [this] { mainPressed(); };
    barOptions.onSecondaryPressed = [this] { secondaryPressed(); };
    barOptions.pinnedToBottom = true;
    bottomBar = new OnboardingBottomWidget(std::move(barOptions));
    column->addWidget(bottomBar);

    OnboardingSheetWidget::Options sheet;
    sheet.media = kitPicture;
    sheet.content = content;
    frame = new OnboardingSheetWidget(sheet);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    help = new OnboardingHelpButton(ElectronicKitHelpSource::connected, this);

    if (model != nullptr)
        connect(model, &ElectronicDrumKitTarget::changed, this, [this] { rebuild(); });
    LocalizationRefresh::install(this, [this] { rebuild(); });
}

std::optional<DeviceName> ElectronicKitConnectedScreen::modelMatch() const
{
    return model != nullptr ? model->matchedKit() : std::nullopt;
}

bool ElectronicKitConnectedScreen::insideFlow() const
{
    const OnboardingTarget* onboarding = SharedModels::find<OnboardingTarget>();
    return onboarding != nullptr && onboarding->insideFlow();
}

// Passing none is allowed: the page returns to its unknown-kit buttons, and the look scheduled by
// rebuild() may then adopt whatever the model matches.
void ElectronicKitConnectedScreen::setShownKit(const std::optional<DeviceName>& shown)
{
    kit = shown;
    rebuild();
}

void ElectronicKitConnectedScreen::rebuild()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    builtKit = kit;
    kitPicture->setKit(kit);
    title->setText(texts.drumKitConnectedTitle());
    const std::optional<DeviceName> match = modelMatch();
    // The shown kit comes first, then the current match, then the unknown title. With no kit but a
    // match, the label already names the match while the buttons below still offer set-up and
    // close, until adoptAfterFrame() takes the match over.
    kitName->setText(kit ? kit->name(texts) : match ? match->name(texts) : texts.unknownKitTitle());
    connected->setText(texts.connectedTitle());
    if (!kit)
    {
        bottomBar->setMainTitle(texts.setUpDrumModule());
        bottomBar->setSecondary(texts.closeTitle(), [this] { secondaryPressed(); });
    }
    else
    {
        // Leads to the headphones page inside the flow and closes to the first page outside it, as
        // leave() decides by the same test.
        bottomBar->setMainTitle(insideFlow() ? texts.continueButton() : texts.doneTitle());
        bottomBar->setSecondary(kit->isUserSetup ? texts.setUpDrumModuleButton() : texts.notYourDrumModuleButton(),
            [this] { secondaryPressed(); });
    }
    adoptAfterFrame();
}

// Runs after the current call has returned, so rebuild() is never re-entered from within itself.
// Adopting a match calls rebuild() and so schedules this once more, but that run finds a kit and
// stops; without a match nothing repeats until the next rebuild.
void ElectronicKitConnectedScreen::adoptAfterFrame()
{
    // A match that arrives after the page opened is taken once; a kit already shown stays.
    Scheduler::shared().schedule(std::chrono::milliseconds(0), this, [this] {
        if (kit)
            return;
        if (const std::optional<DeviceName> match = modelMatch())
            setShownKit(match);
    });
}

void ElectronicKitConnectedScreen::mainPressed()
{
    // With no kit on the page this button reads as set-up, so it opens the settings and stays here
    // instead of leaving.
    if (!builtKit)
    {
        static_cast<void>(startEKitSettingsScreen());
        return;
    }
    if (auto* onboarding = SharedModels::find<OnboardingTarget>())
        onboarding->showedConnectionHelp();
    leave();
}

void ElectronicKitConnectedScreen::secondaryPressed()
{
    // "Close" leaves without marking the connection help as shown.
    if (!builtKit)
        leave();
    else
        static_cast<void>(startEKitSettingsScreen());
}

void ElectronicKitConnectedScreen::leave()
{
    // The flow is asked anew at the press, not remembered from the last rebuild.
    if (insideFlow())
        OnboardingNavigation::open(this, new HeadphonesScreen, OnboardingNavigation::over());
    else
        OnboardingNavigation::closeToFirst(this);
}

QCoro::Task<> ElectronicKitConnectedScreen::startEKitSettingsScreen()
{
    // The callback may be called after this page has been deleted, hence the guarded pointer and
    // the test before use.
    const QPointer<ElectronicKitConnectedScreen> self(this);
    auto* settings = new ElectronicKitSettingsScreen([self](std::optional<DeviceName> chosen) {
        if (!self.isNull())
            self->setShownKit(chosen);
    });
    PushOptions options = OnboardingNavigation::over();
    co_await TambrixNavigator::push(this, settings, options);
}

void ElectronicKitConnectedScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Puts the button's right edge one inset from the page's right edge and its top one inset
    // down, since x plus the side equals the width less the inset.
    help->move(width() - OnboardingHelpButton::side - OnboardingBackButton::inset, OnboardingBackButton::inset);
    // The sheet fills the page, so the button has to stay above it to be seen and pressed.
    help->raise();
}
