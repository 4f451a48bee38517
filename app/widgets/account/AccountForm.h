#pragma once

#include "models/enums/utils/TambrixTextInput.h"

#include <QString>

#include <functional>
#include <vector>

class AppLocalizations;
class PasswordEyeButton;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QMargins;
class QWidget;
class TambrixTextField;

// The fields of one account form: they validate themselves only after the first press of the form's main
// button, and the form is valid when each of them is.
class AccountForm
{
public:
    struct Field
    {
        TambrixTextInput kind = TambrixTextInput::email;
        QString label {};
        QString hint {};
        bool autofocus = false;
        std::function<void()> onDone {}; // the keyboard's action on the field
    };

    // A framed field with the account rules; a password field gets the eye button that shows it.
    TambrixTextField* addField(const Field& field, QWidget* parent);

    // The e-mail field, a 16-point gap and the password field, added to the column: Return in the e-mail
    // moves to the password, Return in the password leaves the field and submits.
    struct SignInFields
    {
        TambrixTextField* email = nullptr;
        TambrixTextField* password = nullptr;
    };
    SignInFields addSignInFields(QVBoxLayout* column, QWidget* body, const AppLocalizations& texts, bool focusEmail,
                                 std::function<void()> submit);
    void setSelfValidating();
    // Back to how the form first showed: no field message, no validation until the main button is pressed.
    void startAfresh();
    bool isSelfValidating() const { return selfValidating; }
    bool validateAll();
    void setEnabled(bool enabled);

    // A plain text button in the form's link colour.
    static QPushButton* linkButton(const QString& title, QWidget* parent);
    // A fixed gap in a column.
    static QWidget* gap(int height, QWidget* parent);
    // The account pages scroll vertically only, over the page's own background.
    static void makeScrolling(QScrollArea* scroll);
    // The column of a form's body, its items placed without spacing of their own.
    static QVBoxLayout* column(QWidget* body, const QMargins& margins);

private:
    std::vector<TambrixTextField*> fields;
    bool selfValidating = false;
};
