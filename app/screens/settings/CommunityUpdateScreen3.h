#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QPointer>
#include <QWidget>

class OnboardingBottomWidget;
class PageScaffold;
class QLabel;
class UserModel;

// After an account was created: the location, with "Next" once it is complete and "Maybe Later" while it is
// not; both lead to the picture and birthday page. Pages open and close on the sign-up page's navigator.
class CommunityUpdateScreen3 : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    // `flag` is the sign-up page's second argument; it changes nothing here.
    CommunityUpdateScreen3(QWidget* signUpPage, bool flag, UserModel& user, QWidget* parent = nullptr);

    OnboardingBottomWidget* bottomBar() const { return bottom; }
    // A signed-in user with a non-empty city and a country.
    static bool locationComplete(const UserModel& user);

private:
    void refresh();
    void next();

    QPointer<QWidget> signUpPage;
    UserModel& user;
    PageScaffold* page = nullptr;
    QLabel* heading = nullptr;
    QLabel* description = nullptr;
    OnboardingBottomWidget* bottom = nullptr;
};
