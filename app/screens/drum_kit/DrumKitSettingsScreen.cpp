/*
 * Builds a page of one or two rows that open the setting subpages, and keeps their texts in step
 * with the kit model and the language. The rows are fixed in the constructor from the sensor kinds
 * passed in, while refresh() fills in every text and the current handedness. The subpages work on
 * the same model, so a change made there comes back here through its changed signal.
 */
#include "DrumKitSettingsScreen.h"

#include "HandednessScreen.h"
#include "TwistGestureScreen.h"
#include "models/provider/DrumKitModel.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "utils/LocalizationRefresh.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/ProfileWidget.h"

#include <QLabel>
#include <QVBoxLayout>

// A missing or empty sensors model gives the default value, with anyListed false, so the twist
// gesture row is left out. Sensors listed with neither of the two connected flags set give {true,
// false, false}, and the row is shown.
ListedSensorKinds ListedSensorKinds::current()
{
    const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
    if (sensors == nullptr || sensors->isEmpty())
        return {};
    const ConnectedSensors connected = sensors->connectedSensors();
    return { true, connected.korvanta2Connected, connected.electronicDrumKitConnected };
}

// The model is held by reference and passed on to the subpages, so it must outlive this page and
// them.
DrumKitSettingsScreen::DrumKitSettingsScreen(DrumKitModel& kitModel, ListedSensorKinds sensors, QWidget* parent)
    : QWidget(parent), model(kitModel)
{
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);

    // Kept as a member because refresh() changes this value separately from the row's label.
    handednessText = new QLabel;
    handednessText->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    handednessText->setTextFormat(Qt::PlainText);
    handedness = new ProfileWidget({ QString(), handednessText, true,
        [this] { TambrixNavigator::push(this, new HandednessScreen(model)); } });
    handedness->setObjectName(QStringLiteral("handednessRow"));
    column->addWidget(handedness);

    // When this is skipped, twistGesture stays null, and refresh() and the callers of
    // twistGestureRow() have to allow for that.
    if (sensors.firstGenerationSensorListed())
    {
        twistGesture = new ProfileWidget({ QString(), nullptr, true,
            [this] { TambrixNavigator::push(this, new TwistGestureScreen(model)); } });
        twistGesture->setObjectName(QStringLiteral("twistGestureRow"));
        column->addWidget(twistGesture);
    }
    column->addStretch(1);

    PageScaffold::Options options;
    // Title and trailing text start empty and are set by refresh(), which also covers a later
    // change of language.
    options.title = QString();
    options.heroTag = QStringLiteral("drum-kit-settings");
    options.trailingText = QString();
    options.onTrailingPressed = [this] {
        if (Navigator* navigator = Navigator::of(this))
            navigator->maybePop();
    };
    options.child = body;
    page = new PageScaffold(options, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);

    // Keeps the value in the handedness row right when the subpage above this page changes it.
    connect(&model, &DrumKitModel::changed, this, &DrumKitSettingsScreen::refresh);
    LocalizationRefresh::install(this, [this] { refresh(); });
}

void DrumKitSettingsScreen::refresh()
{
    // The texts below come from localizations(), so nothing is touched until these are available.
    if (!LocalizationRefresh::available(this))
        return;
    page->setTitle(localizations().settingsTitle());
    page->setTrailingText(localizations().doneTitle());
    handedness->setLabel(localizations().handednessTitle());
    if (twistGesture != nullptr)
        twistGesture->setLabel(localizations().twistGesture());
    handednessText->setText(model.leftHanded() ? localizations().leftHanded() : localizations().rightHanded());
}
