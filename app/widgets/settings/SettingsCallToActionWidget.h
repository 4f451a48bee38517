#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class QLabel;
class QPushButton;
class TambrixButton;
class UserModel;

// The join card at the top of the settings page: for anyone without a verified account, a title, the
// create-account button and the log-in link; nothing for a verified user.
class SettingsCallToActionWidget : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit SettingsCallToActionWidget(UserModel& user, QWidget* parent = nullptr);

    void refresh();

private:
    void openCreateAccount();
    void openLogIn();

    UserModel& user;
    QLabel* title = nullptr;
    TambrixButton* createAccount = nullptr;
    QPushButton* logIn = nullptr;
};
