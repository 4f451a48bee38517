/*
 * Lays out a prompt, a drawing of the kit and the handedness choice, and records whether the
 * choice was used. The base class handles leaving: it reads hasChange(), then takes the values for
 * the analytics and for all kits from the model at that moment.
 */
#include "HandednessScreen.h"

#include "models/provider/DrumKitModel.h"
#include "services/analytics/AccountAnalytics.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/drum_kit/DrumKitWidget.h"
#include "widgets/drum_kit/HandednessWidget.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

// The base constructor has already put the new body widget into the scaffold, so page->body() can
// take the layout here.
HandednessScreen::HandednessScreen(DrumKitModel& kitModel, QWidget* parent)
    : KitSettingSubpage(kitModel, QStringLiteral("handedness"), new QWidget, parent)
{
    auto* column = new QVBoxLayout(page->body());
    column->setContentsMargins(16, 24, 16, 16);
    column->setSpacing(16);

    prompt = new QLabel;
    prompt->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    prompt->setWordWrap(true);
    prompt->setAlignment(Qt::AlignCenter);
    column->addWidget(prompt);

    // Chosen once, when the page is built. For the drum kit the box is 299 × 0.75 = 224.25,
    // rounded to 224 high; for the finger pads it is the full 299. The width is 341 in both cases.
    const double scale = model.fingerDrummingEnabled() ? 1.0 : 0.75;
    kitBox = new QWidget;
    kitBox->setObjectName(QStringLiteral("handednessKitArea"));
    kitBox->setFixedSize(static_cast<int>(std::lround(kitAreaWidth)), static_cast<int>(std::lround(kitAreaHeight * scale)));
    auto* holder = new QVBoxLayout(kitBox);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addWidget(new DrumKitWidget(DrumKitWidget::Inputs::atScale(scale)));
    column->addWidget(kitBox, 0, Qt::AlignHCenter);

    // The flag is not cleared again, so once it is set, leaving asks even if the learner has
    // returned to the first choice.
    handedness = new HandednessWidget(model, [this] { madeChange = true; });
    column->addWidget(handedness);
    column->addStretch(1);

    LocalizationRefresh::install(this, [this] {
        page->setTitle(localizations().handednessTitle());
        prompt->setText(localizations().selectSetupTitle());
    });
}

void HandednessScreen::logAnswer(bool applyToAll) const
{
    AccountAnalytics::handednessChanged(applyToAll, model.leftHanded());
}

// The selected kit already has the new value, so its present handedness is what the other kits are
// to take.
std::map<DrumKitSettingType, bool> HandednessScreen::changeForAllKits() const
{
    return { { DrumKitSettingType::handedness, model.leftHanded() } };
}
