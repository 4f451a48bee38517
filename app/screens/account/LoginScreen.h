#pragma once

#include "models/enums/FormValidationState.h"
#include "widgets/account/AccountForm.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class PageScaffold;
class QPushButton;
class TambrixButton;
class TambrixTextField;
class ValidationWidget;

// The log-in page, opened as a modal page; it closes itself once the user is signed in.
class LoginScreen : public QWidget
{
    Q_OBJECT
public:
    explicit LoginScreen(QWidget* parent = nullptr);

    TambrixTextField* emailField() const { return email; }
    TambrixTextField* passwordField() const { return password; }
    TambrixButton* logInButton() const { return logIn; }
    QPushButton* forgotPasswordButton() const { return forgot; }
    ValidationWidget* banner() const { return validation; }
    PageScaffold* scaffold() const { return frame; }
    bool isBusy() const { return busy; }

    QCoro::Task<> startLogIn();
    // The banner's "here": confirm the address last submitted.
    QCoro::Task<> verifyAccount();
    QCoro::Task<> openForgotPassword();

private:
    void setBusy(bool on);
    // Shown again after a new password was set for this address.
    void startAfresh(const QString& address);
    void setState(std::optional<FormValidationState> state);

    AccountForm form;
    bool busy = false;
    std::optional<QString> lastEmail;
    PageScaffold* frame = nullptr;
    ValidationWidget* validation = nullptr;
    TambrixTextField* email = nullptr;
    TambrixTextField* password = nullptr;
    QPushButton* forgot = nullptr;
    TambrixButton* logIn = nullptr;
};
