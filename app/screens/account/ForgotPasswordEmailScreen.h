/*
 * Declares a form page that sends one address and hands the id it gets back to a callback, with
 * accessors to its field, button and banner.
 */
#pragma once

#include "models/enums/FormValidationState.h"
#include "widgets/account/AccountForm.h"

#include <QCoroTask>
#include <QScrollArea>

#include <functional>
#include <optional>

class TambrixButton;
class TambrixTextField;
class ValidationWidget;

// Step 1 of a new password: the address the code goes to.
class ForgotPasswordEmailScreen : public QScrollArea
{
    Q_OBJECT
public:
    ForgotPasswordEmailScreen(const QString& initialEmail, std::function<void(const QString& verificationId)> sent,
                              QWidget* parent = nullptr);

    TambrixTextField* emailField() const { return email; }
    TambrixButton* sendButton() const { return send; }
    ValidationWidget* banner() const { return validation; }

    // Sends nothing when the form is invalid or an earlier request is still running.
    QCoro::Task<> sendEmail();

private:
    AccountForm form;
    bool busy = false;
    // May be empty; it is tested before the call.
    std::function<void(const QString&)> sent;
    ValidationWidget* validation = nullptr;
    TambrixTextField* email = nullptr;
    TambrixButton* send = nullptr;
};
