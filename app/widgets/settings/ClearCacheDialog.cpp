/*
 * Fills a popup frame with a title, a question and two buttons. All texts come from the caller,
 * and each callback is moved into its button, which keeps it for later presses.
 */
#include "ClearCacheDialog.h"

#include "widgets/dialogs/PopupColumn.h"
#include "widgets/elements/TambrixButton.h"

ClearCacheDialog::ClearCacheDialog(const QString& title, const QString& question, const QString& confirm,
                                   const QString& cancel, Action onConfirm, Action onCancel, QWidget* parent)
    : PopupFrame(new PopupColumn, defaultMaxWidth, parent)
{
    setObjectName(QStringLiteral("clearCacheDialog"));
    // The cast relies on the PopupColumn handed to PopupFrame in the initializer list; change both
    // together.
    auto* column = static_cast<PopupColumn*>(content());
    column->addTitle(title);
    column->addBody(question);
    confirming = column->addButton({ .objectName = QStringLiteral("confirmClearCache"),
                                     .label = confirm,
                                     .style = TambrixButtonStyle::primary,
                                     .onPressed = std::move(onConfirm) });
    cancelling = column->addButton({ .objectName = QStringLiteral("cancelClearCache"),
                                     .label = cancel,
                                     .style = TambrixButtonStyle::secondary,
                                     .onPressed = std::move(onCancel) });
}
