#pragma once

#include "models/enums/SignUpLocation.h"

#include <QCoroTask>
#include <QWidget>

class SignedOutCarouselWidget;
class TambrixButton;

// What a signed-out person sees of the account: three reasons to sign up, "Log In" and "Create Account".
class AccountSignedOutScreen : public QWidget
{
    Q_OBJECT
public:
    AccountSignedOutScreen(QWidget* extraBottomItem, SignUpLocation location, QWidget* parent = nullptr);

    SignedOutCarouselWidget* carousel() const { return reasons; }
    TambrixButton* logInButton() const { return logIn; }
    TambrixButton* createAccountButton() const { return create; }

    QCoro::Task<> openLogIn();
    QCoro::Task<> openCreateAccount();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SignUpLocation location;
    QWidget* topGap = nullptr;
    SignedOutCarouselWidget* reasons = nullptr;
    TambrixButton* logIn = nullptr;
    TambrixButton* create = nullptr;
};
