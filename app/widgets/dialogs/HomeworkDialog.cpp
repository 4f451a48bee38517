/*
 * Builds the action sheets for a homework and for a reply, and shows them as modal bottom sheets.
 * An entry's callback runs the caller's operation, if one was given, and closes the sheet.
 * Removing an active homework takes a detour through confirmRemoval(), which awaits a confirmation
 * on top of the sheet before closing it.
 */
#include "HomeworkDialog.h"

#include "ActionSheet.h"
#include "ConfirmationDialogs.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/DismissibleDialogRoute.h"
#include "utils/navigation/ModalBottomSheetRoute.h"

#include <QPointer>

namespace {

const QString removeIcon = QStringLiteral("assets/images/learn/remove-icon.png");

// The callback is taken by value so that it lives in the coroutine's frame while the confirmation
// is open.
QCoro::Task<> confirmRemoval(QPointer<ActionSheet> sheet, std::function<void()> removeHomework)
{
    ConfirmationDialog* confirmation = ConfirmationDialogs::removeHomeworkDialog(AppLocalization::instance(), removeHomework);
    co_await DismissibleDialogRoute::show(sheet, confirmation);
    // The sheet may be destroyed during the wait; the guarded pointer is then null and there is
    // nothing left to close.
    if (sheet)
        sheet->close();
}

} // namespace

ActionSheet* HomeworkDialog::create(bool active, Actions actions)
{
    auto* sheet = new ActionSheet(QStringLiteral("Homework"), QStringLiteral("homework-dialog"));
    sheet->setObjectName(QStringLiteral("homeworkDialog"));
    std::vector<ActionSheet::Entry> entries;
    // An active homework gets Archive and then Remove; an inactive one gets Remove alone.
    if (active)
        entries.push_back({ .objectName = QStringLiteral("archiveEntry"),
            .icon = QStringLiteral("assets/images/learn/archive-icon.png"),
            .label = QStringLiteral("Archive"),
            .onChosen = [sheet, archive = actions.archiveActiveHomework] {
                if (archive)
                    archive();
                sheet->close();
            } });
    entries.push_back({ .objectName = QStringLiteral("removeEntry"),
        .icon = removeIcon,
        .label = QStringLiteral("Remove"),
        .onChosen = [sheet, active, remove = actions.removeHomework] {
            if (active)
            {
                // The returned task is dropped on purpose of flow: a QCoro coroutine keeps running
                // without its task object, so the click handler returns at once and the sheet is
                // closed later by confirmRemoval(). Returning here keeps the direct removal below
                // from running as well.
                confirmRemoval(sheet, remove);
                return;
            }
            if (remove)
                remove();
            sheet->close();
        } });
    sheet->setEntries(entries);
    return sheet;
}

QCoro::Task<> HomeworkDialog::show(QWidget* context, bool active, Actions actions)
{
    ActionSheet* sheet = create(active, std::move(actions));
    co_await ModalBottomSheetRoute::show(context, sheet);
}

// The id is captured with the callback, so the sheet can name its reply without access to the
// page.
ActionSheet* HomeworkDialog::createReplySheet(QString replyId, std::function<void(QString)> removeReply)
{
    auto* sheet = new ActionSheet(QStringLiteral("Reply"), QStringLiteral("reply-dialog"));
    sheet->setObjectName(QStringLiteral("replyDialog"));
    sheet->setEntries({ { .objectName = QStringLiteral("removeEntry"),
        .icon = removeIcon,
        .label = QStringLiteral("Remove"),
        .onChosen = [sheet, replyId, removeReply] {
            if (removeReply)
                removeReply(replyId);
            sheet->close();
        } } });
    return sheet;
}

QCoro::Task<> HomeworkDialog::showReplySheet(QWidget* context, QString replyId, std::function<void(QString)> removeReply)
{
    ActionSheet* sheet = createReplySheet(std::move(replyId), std::move(removeReply));
    co_await ModalBottomSheetRoute::show(context, sheet);
}
