/*
 * Turns a choice between two entries into a change of the model's handedness setting. choose locks
 * the control, schedules its release and starts apply, which awaits the model and then calls
 * onApplied. The lock ends by time, whether or not the change has finished. The selection is read
 * back from the model in refresh, at construction and on each change notification.
 */
#include "HandednessWidget.h"

#include "models/provider/DrumKitModel.h"
#include "utils/LocalizationRefresh.h"
#include "utils/Scheduler.h"
#include "widgets/elements/TambrixSegmentedControl.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// Positions in the control's list: the left-handed title has to stay first wherever the entries
// are set.
constexpr int leftEntry = 0;
constexpr int rightEntry = 1;

} // namespace

HandednessWidget::HandednessWidget(DrumKitModel& kitModel, std::function<void()> applied, QWidget* parent)
    : QWidget(parent), model(kitModel), onApplied(std::move(applied))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    TambrixSegmentedControl::Options options;
    options.entries = { ControlItem { {} }, ControlItem { {} } };
    options.onSelect = [this](int position) { choose(position); };
    segments = new TambrixSegmentedControl(options, this);
    column->addWidget(segments);
    connect(&model, &DrumKitModel::changed, this, &HandednessWidget::refresh);
    LocalizationRefresh::install(this, [this] {
        segments->setEntries({ ControlItem { localizations().leftHanded() }, ControlItem { localizations().rightHanded() } });
    });
    refresh();
}

void HandednessWidget::refresh()
{
    segments->setSelected(model.leftHanded() ? leftEntry : rightEntry);
    // A model change can arrive during the rest, so the lock is passed on here rather than lifted.
    segments->setControlEnabled(enabled);
}

void HandednessWidget::choose(int position)
{
    if (!enabled)
        return;
    enabled = false;
    segments->setControlEnabled(false);
    Scheduler::shared().schedule(restAfterChoice, this, [this] {
        enabled = true;
        segments->setControlEnabled(true);
    });
    static_cast<void>(apply(position == leftEntry));
}

QCoro::Task<> HandednessWidget::apply(bool leftHanded)
{
    // The widget can be destroyed while the change is awaited, so this pointer is tested before
    // any member is touched again.
    QPointer<HandednessWidget> self(this);
    try
    {
        // Named first: a braced list inside the awaited call trips the compiler's coroutine lowering.
        std::map<DrumKitSettingType, bool> change { { DrumKitSettingType::handedness, leftHanded } };
        co_await model.applyDrumKitSetting(std::move(change), false);
    }
    catch (const std::exception& error)
    {
        // The change stays local until the queued request reaches the server; nothing to show here.
        qWarning("Changing the handedness failed: %s", error.what());
        co_return;
    }
    if (self && onApplied)
        onApplied();
}
