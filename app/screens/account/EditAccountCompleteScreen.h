#pragma once

#include "models/enums/EditProfileType.h"

#include <QWidget>

class TambrixButton;

// The end of an account change: the user is signed out here. It cannot be left by a back request; "Log In"
// (after an e-mail or password change) opens the log-in page, "Done" returns to the home tab.
class EditAccountCompleteScreen : public QWidget
{
    Q_OBJECT
public:
    explicit EditAccountCompleteScreen(EditProfileType type, QWidget* parent = nullptr);

    // None after a deletion.
    TambrixButton* logInButton() const { return logIn; }
    TambrixButton* doneButton() const { return done; }

private:
    void logInPressed();
    void donePressed();

    TambrixButton* logIn = nullptr;
    TambrixButton* done = nullptr;
};
