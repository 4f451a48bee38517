#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QPointer>
#include <QWidget>

#include <optional>

class OnboardingBottomWidget;
class PageScaffold;
class ProfileWidget;
class QLabel;
class QVBoxLayout;
class UserModel;

// After an account was created: the profile picture and the date of birth, and where the privacy setting
// lives. "Done" (once both are there) and "Maybe Later" (while one is missing) close this page and the location
// page, back to the sign-up page. The date is saved each time the date popup closes after a turn of its wheels.
class CommunityUpdateScreen4 : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    CommunityUpdateScreen4(QWidget* signUpPage, UserModel& user, QWidget* parent = nullptr);

    OnboardingBottomWidget* bottomBar() const { return bottom; }
    ProfileWidget* dateRow() const { return dateOfBirthRow; }
    QLabel* dateText() const { return dateValue; }
    std::optional<QDate> pickedDate() const { return picked; }
    bool isSaving() const { return saving; }

    // Opens the date popup; the save runs once it has closed.
    QCoro::Task<> openDatePicker();
    // The save after the popup closed: one at a time, and only for a date picked on this page.
    QCoro::Task<> userChanged();

private:
    void rebuild();
    void leave();

    QPointer<QWidget> signUpPage;
    UserModel& user;
    PageScaffold* page = nullptr;
    QWidget* body = nullptr;
    QVBoxLayout* column = nullptr;
    ProfileWidget* dateOfBirthRow = nullptr;
    QLabel* dateValue = nullptr;
    OnboardingBottomWidget* bottom = nullptr;
    std::optional<QDate> picked;
    bool saving = false;
};
