/*
 * Declares a widget that holds its child controls as plain pointers and hands them out through
 * const getters, while boolean flags keep its state. Signing up and opening the log-in page are
 * coroutines, so a caller can await their end. Only two of the flags can be read from outside: the
 * one for the ticked terms and the one for a running action.
 */
#pragma once

#include "models/enums/FormValidationState.h"
#include "widgets/account/AccountForm.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class CheckboxText;
class PageScaffold;
class QLabel;
class TambrixButton;
class TambrixTextField;
class ValidationWidget;

// The sign-up page, opened as a modal page; it closes once the new account's address is confirmed.
class CreateAccountScreen : public QWidget
{
    Q_OBJECT
public:
    explicit CreateAccountScreen(QWidget* parent = nullptr);

    TambrixTextField* nameField() const { return name; }
    TambrixTextField* emailField() const { return email; }
    TambrixTextField* passwordField() const { return password; }
    QWidget* termsRow() const { return terms; }
    CheckboxText* consent() const { return consentText; }
    TambrixButton* createButton() const { return create; }
    QLabel* logInLink() const { return logIn; }
    ValidationWidget* banner() const { return validation; }
    bool termsAccepted() const { return ticked; }
    bool isBusy() const { return busy; }

    void toggleTerms();
    QCoro::Task<> startSignUp();
    QCoro::Task<> openLogIn();

protected:
    // Qt calls this for objects on which the page was installed as an event filter; returning true
    // keeps the event from reaching them.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setBusy(bool on);
    void refreshTerms();

    AccountForm form;
    bool busy = false;
    bool ticked = false;
    bool consentMarked = false;
    bool linkFollowed = false;
    bool toggleQueued = false;
    ValidationWidget* validation = nullptr;
    TambrixTextField* name = nullptr;
    TambrixTextField* email = nullptr;
    TambrixTextField* password = nullptr;
    QWidget* terms = nullptr;
    QLabel* checkbox = nullptr;
    CheckboxText* consentText = nullptr;
    TambrixButton* create = nullptr;
    QLabel* logIn = nullptr;
};
