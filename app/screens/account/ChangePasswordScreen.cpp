/*
 * Collects the old password and the new one twice, then starts the request for the code that
 * confirms the change. The done action of each field moves the focus to the next, and the last one
 * submits, as the button does. changePassword compares the two new entries first, validates the
 * fields next, and only then passes the request to the base class's requestCode.
 */
#include "ChangePasswordScreen.h"

#include "models/enums/utils/TambrixTextInputExtension.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLineEdit>
#include <QVBoxLayout>

ChangePasswordScreen::ChangePasswordScreen(QWidget* parent)
    : AccountChangePage(QStringLiteral("changePasswordScreen"), AppLocalization::instance().changePasswordButton(), parent)
{
    const AppLocalizations& texts = AppLocalization::instance();
    addAccessIntro();
    // The callback names a field that is created further down; it reads the member only when it
    // runs, after the constructor has set it.
    oldPassword = form.addField({ .kind = TambrixTextInput::password, .label = texts.oldPasswordLabel(),
                                  .hint = texts.oldPasswordHint(), .autofocus = true,
                                  .onDone = [this] { newPassword->lineEdit()->setFocus(); } },
                                body());
    column()->addWidget(oldPassword);
    addGap(24);
    newPassword = form.addField({ .kind = TambrixTextInput::password, .label = texts.newPasswordLabel(),
                                  .hint = texts.newPasswordHint(),
                                  .onDone = [this] { repeatPassword->lineEdit()->setFocus(); } },
                                body());
    column()->addWidget(newPassword);
    addGap(24);
    repeatPassword = form.addField({ .kind = TambrixTextInput::password, .label = texts.repeatPasswordLabel(),
                                     .hint = texts.repeatPasswordHint(), .onDone = [this] {
                                         repeatPassword->lineEdit()->clearFocus();
                                         changePassword();
                                     } },
                                   body());
    column()->addWidget(repeatPassword);
    addGap(32);
    addPrimaryButton(texts.changePasswordButton(), [this] { changePassword(); }, QStringLiteral("changePasswordButton"));
    column()->addStretch();
}

void ChangePasswordScreen::changePassword()
{
    const QString oldText = TambrixTextInputExtension::trimmed(oldPassword->text());
    // Both new entries go through the same trimming before they are compared, and the trimmed text
    // is also what gets sent.
    const QString newText = TambrixTextInputExtension::trimmed(newPassword->text());
    // A mismatch is the one message shown: the fields' own rules (a length message under each) wait until
    // the two agree.
    if (newText != TambrixTextInputExtension::trimmed(repeatPassword->text()))
    {
        // The return comes before setSelfValidating and validateAll, so a mismatch starts no check
        // of the fields. Two empty entries count as equal and pass on to the fields' own rules.
        setFormState(FormValidationState::wrongPassword);
        return;
    }
    form.setSelfValidating();
    // The check of the fields comes before the busy check, so their messages appear even while a
    // request is under way.
    if (!form.validateAll() || isBusy())
        return;
    // The repeated entry has done its work in the comparison and is not sent.
    ChangePasswordRequest request { oldText, newText };
    QCoro::Task<QString> step = SecurityApiService::verifyChangePassword(std::move(request));
    // Not awaited: the task starts at once and marks the page busy before it returns.
    requestCode(std::move(step), EditProfileType::changePassword);
}
