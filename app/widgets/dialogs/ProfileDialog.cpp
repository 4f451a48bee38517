/*
 * Builds a profile's action sheet from the caller's callbacks and keeps its rows current. create()
 * moves the inputs into a shared pointer held by the refresher and the row callbacks, so they
 * outlive the call. Each refresh runs fill(), which reads the entries again, and a chosen row runs
 * choose().
 */
#include "ProfileDialog.h"

#include "ActionSheet.h"
#include "ConfirmationDialogs.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/ModalBottomSheetRoute.h"

#include <memory>

namespace {

void choose(ActionSheet* sheet, const std::shared_ptr<ProfileDialog::Inputs>& inputs, ProfileDialogAction action)
{
    switch (action)
    {
    case ProfileDialogAction::share:
        return;
    case ProfileDialogAction::report:
        if (inputs->report)
            inputs->report();
        return;
    case ProfileDialogAction::block:
    case ProfileDialogAction::mute:
    {
        const UserAction asked = action == ProfileDialogAction::block ? UserAction::block : UserAction::mute;
        // The callback holds the inputs and the action but not the sheet, so a confirmed action
        // doesn't need the sheet to exist any more.
        auto* confirmation = ConfirmationDialogs::userActionDialog(AppLocalization::instance(), asked, [inputs, action] {
            if (inputs->handle)
                inputs->handle(action);
        });
        DismissibleDialogRoute::show(sheet, confirmation);
        return;
    }
    case ProfileDialogAction::unblock:
    case ProfileDialogAction::unmute:
        if (inputs->handle)
            inputs->handle(action);
        return;
    }
}

void fill(ActionSheet* sheet, const std::shared_ptr<ProfileDialog::Inputs>& inputs)
{
    const AppLocalizations& texts = AppLocalization::instance();
    std::vector<ActionSheet::Entry> rows;
    // Without an entries function the list is empty and the sheet gets no rows. The loop keeps the
    // temporary vector alive until it ends.
    for (ProfileDialogAction action : inputs->entries ? inputs->entries() : std::vector<ProfileDialogAction> {})
        rows.push_back({ .objectName = QStringLiteral("entry%1").arg(int(action)),
            .icon = ProfileDialogActionContent::icon(action),
            .label = ProfileDialogActionContent::title(action, texts),
            .onChosen = [sheet, inputs, action] { choose(sheet, inputs, action); } });
    sheet->setEntries(rows);
}

} // namespace

ActionSheet* ProfileDialog::create(Inputs given)
{
    auto inputs = std::make_shared<Inputs>(std::move(given));
    auto* sheet = new ActionSheet(inputs->name, QStringLiteral("profile"));
    sheet->setObjectName(QStringLiteral("profileDialog"));
    // Has to be set before the refresh below, which uses it to fill the sheet for the first time.
    sheet->setRefresher([sheet, inputs] { fill(sheet, inputs); });
    sheet->refresh();
    // followModel is a plain QObject, so the signal is connected by name and checked only at run
    // time: a model without changed() brings a warning and no updates. Qt drops the connection
    // when either object is destroyed.
    if (inputs->followModel != nullptr)
        QObject::connect(inputs->followModel, SIGNAL(changed()), sheet, SLOT(refresh()));
    return sheet;
}

QCoro::Task<> ProfileDialog::show(QWidget* context, Inputs inputs)
{
    ActionSheet* sheet = create(std::move(inputs));
    co_await ModalBottomSheetRoute::show(context, sheet);
}
