#pragma once

#include "AccountChangePage.h"
#include "widgets/account/AccountForm.h"

class TambrixTextField;

// Changes the account's e-mail address: the current address (read-only) and the new one. The server compares
// the two; a code mailed to the current address confirms the change.
class ChangeEmailScreen : public AccountChangePage
{
    Q_OBJECT
public:
    explicit ChangeEmailScreen(QWidget* parent = nullptr);

    TambrixTextField* currentEmailField() const { return current; }
    TambrixTextField* newEmailField() const { return newEmail; }

    void changeEmail();

protected:
    void showEvent(QShowEvent* event) override;

private:
    AccountForm form;
    TambrixTextField* current = nullptr;
    TambrixTextField* newEmail = nullptr;
};
