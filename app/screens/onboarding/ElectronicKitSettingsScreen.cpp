/*
 * Offers the ways to set up a drum module: choose a preset, write to support, or create, edit and
 * remove an own set-up. All rows are built anew in rebuild(), from the sensors model's own
 * assignments and the drum-kit model's match. The handlers don't call rebuild() themselves; the
 * rows follow the models' changed signals. Results from the search page, the set-up page and the
 * dialog arrive through callbacks, which update the models and then tell the opener through
 * onChange.
 */
#include "ElectronicKitSettingsScreen.h"

#include "ElectronicKitModels.h"
#include "ElectronicKitSearchScreen.h"
#include "ElectronicKitSetupScreen.h"
#include "ElectronicKitWizardHooks.h"
#include "OnboardingNavigation.h"
#include "models/classes/ElectronicKitSetup.h"
#include "models/provider/ElectronicDrumKitModel.h"
#include "models/provider/SensorsModel.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/PageLife.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/dialogs/ConfirmationDialogs.h"
#include "widgets/onboarding/OnboardingCardPage.h"
#include "widgets/settings/SettingsButton.h"
#include "widgets/settings/SettingsSectionWidget.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QLabel* textLabel(const QString& text, Theme::TextRole role, Qt::Alignment alignment, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setFont(Theme::text(role).font());
    label->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::text(role).color.name()));
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

ElectronicKitSettingsScreen::ElectronicKitSettingsScreen(Change onChange, QWidget* parent)
    : QWidget(parent), onChange(std::move(onChange))
{
    setObjectName("electronicKitSettingsScreen");
    auto* content = new QWidget;
    content->setObjectName("electronicKitSettingsContent");
    // This layout lasts as long as the page; rebuild() only exchanges the rows widget inside it.
    rowsLayout = new QVBoxLayout(content);
    rowsLayout->setContentsMargins(OnboardingCardPage::margin, OnboardingCardPage::margin, OnboardingCardPage::margin,
        OnboardingCardPage::margin);
    PageScaffold::Options page;
    page.child = new OnboardingCardPage(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new PageScaffold(std::move(page)));

    // Signals are connected only for models present now, whereas the handlers look the models up
    // again at each use.
    if (auto* model = ElectronicKitModels::electronicDrumKit())
        connect(model, &ElectronicDrumKitTarget::changed, this, [this] { rebuild(); });
    if (auto* model = ElectronicKitModels::sensors())
        connect(model, &SensorsTarget::changed, this, [this] { rebuild(); });
    LocalizationRefresh::install(this, [this] { rebuild(); });
}

// Without a sensors model there is no own set-up, so the page offers to create one.
bool ElectronicKitSettingsScreen::hasOwnSetup() const
{
    const SensorsModel* sensors = ElectronicKitModels::sensors();
    return sensors != nullptr && !sensors->ownAssignments().empty();
}

void ElectronicKitSettingsScreen::rebuild()
{
    if (!LocalizationRefresh::available(this))
        return;
    const AppLocalizations& texts = localizations();
    const bool own = hasOwnSetup();
    const ElectronicDrumKitModel* model = ElectronicKitModels::electronicDrumKit();
    const std::optional<DeviceName> match = model != nullptr ? model->matchedKit() : std::nullopt;

    // A row may be the one whose press led here: the old rows go once it has returned.
    if (rows != nullptr)
    {
        // Hidden at once, since deletion waits for the event loop and the old rows would otherwise
        // be visible beside the new ones until then.
        rows->hide();
        rows->deleteLater();
    }
    rows = new QWidget;
    rows->setObjectName("electronicKitSettingsRows");
    auto* column = new QVBoxLayout(rows);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(textLabel(texts.drumModuleSetupTitle(), Theme::TextRole::headlineMedium, Qt::AlignHCenter, "drumModuleSetupTitle"));
    column->addWidget(new SettingsSectionWidget(texts.drumModulePresets()));
    column->addWidget(textLabel(texts.findDrumModule(), Theme::TextRole::bodyMedium, Qt::AlignLeft, "findDrumModuleText"));

    SettingsButton::Options presetOptions;
    // An own set-up wins over a match: with both, the row says that the own set-up is assigned.
    // With a match alone it shows the match's name, with neither the prompt to select.
    presetOptions.title = own ? texts.userMidiSetupAssigned() : match ? match->name(texts) : texts.selectYourDrumModule();
    presetOptions.light = !own;
    // With an own set-up the row gets no handler, so a preset can't be chosen from here until that
    // set-up is removed.
    if (!own)
        presetOptions.onPressed = [this] { static_cast<void>(choosePreset()); };
    preset = new SettingsButton(std::move(presetOptions));
    preset->setObjectName("presetRow");
    column->addWidget(preset);

    column->addWidget(textLabel(texts.missingDrumModule(), Theme::TextRole::bodyMedium, Qt::AlignLeft, "missingDrumModuleText"));
    support = new SettingsButton({ .title = texts.contactSupportTitle(),
        .disclosure = false,
        .onPressed = [this] { ElectronicKitWizardHooks::shared().sendSupportEmail(this); } });
    support->setObjectName("contactSupportRow");
    column->addWidget(support);

    column->addWidget(new SettingsSectionWidget(texts.userMidiSetup()));
    column->addWidget(textLabel(texts.createOwnPreset(), Theme::TextRole::bodyMedium, Qt::AlignLeft, "createOwnPresetText"));
    setup = new SettingsButton({ .title = own ? texts.editMidiSetup() : texts.createMidiSetup(),
        .onPressed = [this] { static_cast<void>(editSetup()); } });
    setup->setObjectName("setupRow");
    column->addWidget(setup);
    // The old button goes with the old rows; the pointer stays null unless there is an own set-up
    // to remove.
    remove = nullptr;
    if (own)
    {
        remove = new SettingsButton({ .title = texts.removeMidiSetup(),
            .disclosure = false,
            .onPressed = [this] { static_cast<void>(removeSetup()); } });
        remove->setObjectName("removeRow");
        column->addWidget(remove);
    }
    rowsLayout->insertWidget(0, rows);
    // True only on the first build, when the rows are the sole item; the stretch makes it two. On
    // a later rebuild the old rows may still be waiting for deletion, which gives three, so no
    // second stretch is added.
    if (rowsLayout->count() == 1)
        rowsLayout->addStretch(1);
}

QCoro::Task<> ElectronicKitSettingsScreen::choosePreset()
{
    // The callback holds only a guarded pointer, so a choice that arrives after this page has gone
    // is dropped.
    const QPointer<ElectronicKitSettingsScreen> self(this);
    auto* search = new ElectronicKitSearchScreen([self](DeviceName chosen) {
        if (!self.isNull())
            self->presetChosen(chosen);
    });
    co_await TambrixNavigator::push(this, search, OnboardingNavigation::over());
}

void ElectronicKitSettingsScreen::presetChosen(const DeviceName& chosen)
{
    // The preset's rows are stored and sent before the match and the callback change.
    if (SensorsModel* sensors = ElectronicKitModels::sensors())
        sensors->assignMatch(chosen);
    // The match is stored along with the first listed device's name, or with none while nothing is
    // listed.
    if (ElectronicDrumKitModel* model = ElectronicKitModels::electronicDrumKit())
        model->updateMatch(chosen, ElectronicKitModels::firstDeviceName());
    // When ElectronicKitConnectedScreen opened this page, this ends in its setShownKit(), which
    // redraws that page with the new kit.
    if (onChange)
        onChange(chosen);
}

QCoro::Task<> ElectronicKitSettingsScreen::editSetup()
{
    // Read once, before the coroutine can suspend: the set-up page starts from the assignments as
    // they are at the press. Without a sensors model it starts from an empty list.
    const SensorsModel* sensors = ElectronicKitModels::sensors();
    // A preset in force is not copied: the own set-up starts empty.
    const ElectronicKitSetup current
        = ElectronicKitSetup::fromAssignments(sensors != nullptr ? sensors->ownAssignments() : std::vector<Assignment>());
    const QPointer<ElectronicKitSettingsScreen> self(this);
    auto* page = new ElectronicKitSetupScreen(current, [self](DeviceName saved) {
        if (!self.isNull())
            self->setupSaved(saved);
    });
    co_await TambrixNavigator::push(this, page, OnboardingNavigation::over());
}

// Unlike presetChosen(), this gives the sensors model nothing to assign; only the match and the
// opener are updated.
void ElectronicKitSettingsScreen::setupSaved(const DeviceName& saved)
{
    if (ElectronicDrumKitModel* model = ElectronicKitModels::electronicDrumKit())
        model->updateMatch(saved, ElectronicKitModels::firstDeviceName());
    if (onChange)
        onChange(saved);
}

QCoro::Task<> ElectronicKitSettingsScreen::removeSetup()
{
    const QPointer<ElectronicKitSettingsScreen> self(this);
    // The removal hangs on the dialog's callback and not on the end of the wait below, so closing
    // the dialog without that callback changes nothing here.
    ConfirmationDialog* dialog = ConfirmationDialogs::removePresetConfirmationDialog(localizations(), [self] {
        if (!self.isNull())
            self->removeConfirmed();
    });
    co_await DismissibleDialogRoute::show(this, dialog);
}

void ElectronicKitSettingsScreen::removeConfirmed()
{
    // The match is cleared and reported first; the removal's re-run matching, which may find a preset for the
    // kit, comes after it, so that preset is what the model keeps.
    ElectronicDrumKitModel* model = ElectronicKitModels::electronicDrumKit();
    if (model != nullptr)
        model->updateMatch(std::nullopt, ElectronicKitModels::firstDeviceName());
    // On none, ElectronicKitConnectedScreen drops its kit, and by that becomes able to adopt the
    // match that the removal may bring; with the old kit still shown it would ignore it.
    if (onChange)
        onChange(std::nullopt);
    // The task is not awaited, so this handler may return before the removal has finished.
    if (SensorsModel* sensors = ElectronicKitModels::sensors())
        static_cast<void>(sensors->removeAssignments(model));
}
