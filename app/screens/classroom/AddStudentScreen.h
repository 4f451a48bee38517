#pragma once

#include "models/enums/FormValidationState.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class ClassroomModel;
class TambrixButton;
class TambrixTextField;
class ValidationWidget;

// The invitation form: a student's name and e-mail address, checked in that order, then sent. The form's
// current problem shows in the banner above the fields; a success closes the page with a toast.
class AddStudentScreen : public QWidget
{
    Q_OBJECT
public:
    static inline const QString explanation = QStringLiteral(
        "The student profile will be activated once the student accepts the invitation, and you will be able to view their information.");

    explicit AddStudentScreen(ClassroomModel& classroom, QWidget* parent = nullptr);

    TambrixTextField* nameField() const { return name; }
    TambrixTextField* emailField() const { return email; }
    ValidationWidget* banner() const { return validation; }
    TambrixButton* sendButton() const { return send; }
    std::optional<FormValidationState> formError() const { return error; }

    // "Send Invite": the whole invitation.
    QCoro::Task<> sendInvite();

private:
    bool validateName();
    bool validateEmail();
    void setError(std::optional<FormValidationState> state);

    ClassroomModel& classroom;
    TambrixTextField* name = nullptr;
    TambrixTextField* email = nullptr;
    ValidationWidget* validation = nullptr;
    TambrixButton* send = nullptr;
    std::optional<FormValidationState> error;
};
