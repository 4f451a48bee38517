#pragma once

#include "AccountChangePage.h"
#include "widgets/account/AccountForm.h"

class TambrixTextField;

// Changes the account's password: the old one and the new one twice. A code mailed to the account's address
// confirms the change.
class ChangePasswordScreen : public AccountChangePage
{
    Q_OBJECT
public:
    explicit ChangePasswordScreen(QWidget* parent = nullptr);

    TambrixTextField* oldPasswordField() const { return oldPassword; }
    TambrixTextField* newPasswordField() const { return newPassword; }
    TambrixTextField* repeatPasswordField() const { return repeatPassword; }

    void changePassword();

private:
    AccountForm form;
    TambrixTextField* oldPassword = nullptr;
    TambrixTextField* newPassword = nullptr;
    TambrixTextField* repeatPassword = nullptr;
};
