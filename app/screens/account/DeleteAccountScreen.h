#pragma once

#include "AccountChangePage.h"
#include "models/enums/DeleteAccountReason.h"

#include <optional>
#include <vector>

class DeletionReasonRow;
class QLabel;
class StyledText;
class TambrixButton;
class TambrixTextField;

// Deletes the account: the user picks a reason (and says more for some), then confirms with a code mailed to
// the account's address. The reason and the comment go out with the code.
class DeleteAccountScreen : public AccountChangePage
{
    Q_OBJECT
public:
    explicit DeleteAccountScreen(QWidget* parent = nullptr);

    const std::vector<DeletionReasonRow*>& reasonRows() const { return rows; }
    DeletionReasonRow* rowOf(DeleteAccountReason reason) const;
    std::optional<DeleteAccountReason> chosenReason() const { return chosen; }
    // The comment when it holds anything but blanks.
    std::optional<QString> commentValue() const { return comment; }
    TambrixTextField* commentField() const { return commentText; }
    // The help offered under a technical reason; hidden for the others.
    QWidget* technicalHelp() const { return helpPanel; }
    TambrixButton* setupPageButton() const { return setupButton; }
    TambrixButton* supportButton() const { return contactButton; }

    void choose(const QString& reasonText);
    void deleteAccount();

protected:
    void busyChanged() override;

private:
    void refresh();

    std::vector<DeletionReasonRow*> rows;
    std::optional<DeleteAccountReason> chosen;
    std::optional<QString> comment;
    QWidget* commentGroup = nullptr;
    TambrixTextField* commentText = nullptr;
    QWidget* helpPanel = nullptr;
    TambrixButton* setupButton = nullptr;
    TambrixButton* contactButton = nullptr;
    QWidget* confirmGroup = nullptr;
};
