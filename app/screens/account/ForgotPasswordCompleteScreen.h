#pragma once

#include <QWidget>

class TambrixButton;

// The end of the forgotten-password flow. It cannot be left by the back request; its button returns to the
// log-in page in one press.
class ForgotPasswordCompleteScreen : public QWidget
{
    Q_OBJECT
public:
    explicit ForgotPasswordCompleteScreen(QWidget* parent = nullptr);

    TambrixButton* backToLogInButton() const { return back; }

private:
    TambrixButton* back = nullptr;
};
