#pragma once

#include "utils/LocalizationHelperStateful.h"

#include <QWidget>

class ProfileCardFrame;
class QLabel;
class QPushButton;
class TambrixButton;

// The join card of a signed-out profile page: an invitation to create a profile, the create-account
// button and the log-in link, each opening its page as a modal page.
class ProfileCreationCard : public QWidget, public LocalizationHelperStateful
{
    Q_OBJECT
public:
    explicit ProfileCreationCard(QWidget* parent = nullptr);

    void refresh();

    ProfileCardFrame* frame() const { return card; }
    QLabel* descriptionLabel() const { return description; }
    TambrixButton* createAccountButton() const { return createAccount; }
    QPushButton* logInButton() const { return logIn; }

private:
    void openLogIn();

    ProfileCardFrame* card;
    QLabel* description;
    TambrixButton* createAccount;
    QPushButton* logIn;
};
