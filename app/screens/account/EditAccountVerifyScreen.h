#pragma once

#include "models/enums/EditProfileType.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class VerifyAccountWidget;

// The code page of an account change. Once the server accepts the code the user is signed out on this
// computer and the completion page replaces the whole stack; a wrong code changes nothing locally.
class EditAccountVerifyScreen : public QWidget
{
    Q_OBJECT
public:
    struct Options
    {
        QString verificationId {};
        EditProfileType type = EditProfileType::changeEmail;
        // Given only by a deletion.
        std::optional<QString> reason {};
        std::optional<QString> comment {};
    };

    explicit EditAccountVerifyScreen(Options options, QWidget* parent = nullptr);

    VerifyAccountWidget* form() const { return codeForm; }

private:
    QCoro::Task<> verified();

    EditProfileType type;
    VerifyAccountWidget* codeForm = nullptr;
};
