#pragma once

#include "models/enums/FormValidationState.h"

#include <QCoroTask>
#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QWidget>

#include <optional>

class ProfileWidget;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class TambrixTextField;
class UserModel;
class ValidationWidget;

// The public side of the signed-in user's account: photo, full name, username, location and date of birth.
// Each field goes to the server on its own once the user finishes it, and only what really changed. The name
// fields keep what was typed; the photo, location and birth date always show the stored record.
class EditProfileScreen : public QWidget
{
    Q_OBJECT
public:
    static constexpr int pictureRadius = 60;
    static inline const QColor background { 0xFFEFEFEF };

    explicit EditProfileScreen(UserModel& user, QWidget* parent = nullptr);
    // On the application's shared user model; none while it does not exist.
    static EditProfileScreen* build();

    TambrixTextField* nameField() const { return name; }
    TambrixTextField* usernameField() const { return username; }
    ValidationWidget* banner() const { return validation; }
    QPushButton* changePictureButton() const { return changePicture; }
    ProfileWidget* nameRow() const { return nameProfileRow; }
    ProfileWidget* locationRow() const { return locationProfileRow; }
    ProfileWidget* birthDateRow() const { return birthDateProfileRow; }
    QLabel* locationText() const { return locationLabel; }
    QLabel* birthDateText() const { return birthDateLabel; }
    QWidget* picture() const { return pictureWidget; }
    // The form when a user exists, the progress indicator otherwise.
    QStackedWidget* content() const { return pages; }
    bool isBusy() const { return busy; }
    std::optional<QDate> chosenBirthDate() const { return chosenDate; }

    // Sends the fields that changed; nothing while busy or while the banner shows a problem.
    QCoro::Task<> userChanged();
    QCoro::Task<> openBirthDatePicker();

    // The date as the profile request sends it: local midnight with milliseconds, marked "Z".
    static QString birthDateRequestText(QDate date);
    // The date in the language's numeric year-month-day pattern.
    static QString birthDateDisplayText(QDate date, const QLocale& locale);

private:
    void refresh();
    void fillFieldsOnce();
    void fieldCompleted(TambrixTextField* field, const QString& event);
    void setFormState(std::optional<FormValidationState> state);
    QWidget* buildForm();

    UserModel& user;
    bool busy = false;
    bool fieldsFilled = false;
    std::optional<FormValidationState> formState;
    std::optional<QDate> chosenDate;
    std::optional<QString> shownPictureAddress;
    QStackedWidget* pages = nullptr;
    QVBoxLayout* pictureSlot = nullptr;
    QPointer<QWidget> pictureWidget;
    QPushButton* changePicture = nullptr;
    ValidationWidget* validation = nullptr;
    TambrixTextField* name = nullptr;
    TambrixTextField* username = nullptr;
    ProfileWidget* nameProfileRow = nullptr;
    ProfileWidget* locationProfileRow = nullptr;
    ProfileWidget* birthDateProfileRow = nullptr;
    QLabel* locationLabel = nullptr;
    QLabel* birthDateLabel = nullptr;
};
