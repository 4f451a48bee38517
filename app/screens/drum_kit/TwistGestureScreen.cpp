/*
 * Shows one switch for each of three twist gestures and writes a flipped switch to the selected
 * kit. A flip goes through toggle(), which limits the pace and records the wish, to apply(), which
 * changes the model; the model's changed signal then brings the stored values back into the rows
 * through refresh(). The recorded wishes are kept for the analytics when the page is left.
 */
#include "TwistGestureScreen.h"

#include "models/provider/DrumKitModel.h"
#include "services/analytics/AccountAnalytics.h"
#include "utils/Scheduler.h"
#include "utils/LocalizationRefresh.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/drum_kit/TwistGestureRow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// The order is shared with refreshTexts() and refresh(), which address the rows by index: 0
// hi-hat, 1 snare, 2 ride. Moving an entry here alone would make a switch change another drum's
// setting.
constexpr std::array<DrumKitSettingType, 3> rowSettings { DrumKitSettingType::hiHatGesture,
    DrumKitSettingType::snareGesture, DrumKitSettingType::rideGesture };

} // namespace

TwistGestureScreen::TwistGestureScreen(DrumKitModel& kitModel, QWidget* parent)
    : KitSettingSubpage(kitModel, QStringLiteral("twist-gesture"), new QWidget, parent)
{
    auto* column = new QVBoxLayout(page->body());
    column->setContentsMargins(16, 24, 16, 16);
    column->setSpacing(8);
    explanation = new QLabel;
    explanation->setObjectName(QStringLiteral("twistGestureBody"));
    explanation->setFont(Theme::text(Theme::TextRole::bodyLarge).font());
    explanation->setWordWrap(true);
    column->addWidget(explanation);
    column->addSpacing(8);
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const DrumKitSettingType setting = rowSettings[i];
        // The setting is captured by value, so each row keeps its own after the loop has moved on.
        rows[i] = new TwistGestureRow([this, setting](bool wanted) { toggle(setting, wanted); });
        column->addWidget(rows[i]);
    }
    column->addStretch(1);

    connect(&model, &DrumKitModel::changed, this, &TwistGestureScreen::refresh);
    LocalizationRefresh::install(this, [this] { refreshTexts(); });
    // Sets the switches for the first showing; later the changed signal does it.
    refresh();
}

void TwistGestureScreen::refreshTexts()
{
    const AppLocalizations& texts = localizations();
    page->setTitle(texts.twistGesture());
    explanation->setText(texts.twistGestureBody());
    rows[0]->setTexts(texts.hiHat(), texts.twistHiHat());
    rows[1]->setTexts(texts.snareDrum(), texts.twistSnareDrum());
    rows[2]->setTexts(texts.rideCymbal(), texts.twistRideCymbal());
}

// Without a selected kit there is nothing to switch, so the rows are hidden and keep their last
// values. A stored value other than 1 shows as off.
void TwistGestureScreen::refresh()
{
    const DrumKit* kit = model.selectedDrumKit();
    for (TwistGestureRow* row : rows)
        row->setVisible(kit != nullptr);
    if (kit == nullptr)
        return;
    rows[0]->setValue(kit->useHiHatGesture == 1);
    rows[1]->setValue(kit->useSnareGesture == 1);
    rows[2]->setValue(kit->useRideGesture == 1);
}

void TwistGestureScreen::toggle(DrumKitSettingType setting, bool value)
{
    // Flips during the rest after an accepted one are neither recorded nor applied.
    if (!enabled)
        return;
    enabled = false;
    // Passing `this` ties the delayed call to the page, whose member it sets.
    Scheduler::shared().schedule(restAfterToggle, this, [this] { enabled = true; });
    // Recorded before it is applied: leaving asks even when the change could not be saved.
    recorded[setting] = value;
    static_cast<void>(apply(setting, value));
}

// toggle() does not await this task, so an exception has to be caught here or it would go
// unnoticed.
QCoro::Task<> TwistGestureScreen::apply(DrumKitSettingType setting, bool value)
{
    try
    {
        std::map<DrumKitSettingType, bool> change { { setting, value } };
        // False limits the change to the selected kit; leave() passes true to reach all of them.
        co_await model.applyDrumKitSetting(std::move(change), false);
    }
    catch (const std::exception& error)
    {
        qWarning("Changing a twist gesture failed: %s", error.what());
    }
}

// Sends one event for each setting that was flipped, however often, with the setting's column name
// and the answer but not the chosen value.
void TwistGestureScreen::logAnswer(bool applyToAll) const
{
    for (const auto& [setting, value] : recorded)
        AccountAnalytics::twistGestureChanged(QString::fromLatin1(drumKitSettingColumn(setting)), applyToAll);
}
