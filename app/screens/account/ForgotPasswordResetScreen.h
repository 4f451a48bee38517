#pragma once

#include "widgets/account/AccountForm.h"

#include <QCoroTask>
#include <QScrollArea>

#include <functional>

class TambrixButton;
class TambrixTextField;
class ValidationWidget;

// Step 2 of a new password: the password twice. It takes effect only once the code of step 3 is accepted.
class ForgotPasswordResetScreen : public QScrollArea
{
    Q_OBJECT
public:
    ForgotPasswordResetScreen(QString verificationId, std::function<void()> accepted, QWidget* parent = nullptr);

    TambrixTextField* passwordField() const { return password; }
    TambrixTextField* repetitionField() const { return repetition; }
    TambrixButton* saveButton() const { return save; }
    ValidationWidget* banner() const { return validation; }

    QCoro::Task<> savePassword();

private:
    // The two texts agree once trimmed.
    bool passwordsMatch() const;

    AccountForm form;
    bool busy = false;
    QString verificationId;
    std::function<void()> accepted;
    ValidationWidget* validation = nullptr;
    TambrixTextField* password = nullptr;
    TambrixTextField* repetition = nullptr;
    TambrixButton* save = nullptr;
};
