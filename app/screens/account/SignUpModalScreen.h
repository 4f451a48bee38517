#pragma once

#include <QWidget>

class AccountSignedOutScreen;

// The signed-out account content on a modal page of its own, closed by its "Close" button.
class SignUpModalScreen : public QWidget
{
    Q_OBJECT
public:
    explicit SignUpModalScreen(QWidget* parent = nullptr);

    AccountSignedOutScreen* content() const { return signedOut; }

private:
    AccountSignedOutScreen* signedOut = nullptr;
};
