/*
 * Lets the user enter a new e-mail address and starts the request for the code that confirms it.
 * The current address is shown from the shared user and read again when the user model changes or
 * the page appears. The button and the done action of the new field both lead to changeEmail,
 * which checks the form and hands the request to the base class's requestCode.
 */
#include "ChangeEmailScreen.h"

#include "AccountRequests.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLineEdit>
#include <QVBoxLayout>

ChangeEmailScreen::ChangeEmailScreen(QWidget* parent)
    : AccountChangePage(QStringLiteral("changeEmailScreen"), AppLocalization::instance().changeEmailAddress(), parent)
{
    const AppLocalizations& texts = AppLocalization::instance();
    addAccessIntro();
    // Shown only: it takes no part in the form's rules.
    current = new TambrixTextField({ .hintText = texts.currentEmailHint(), .labelText = texts.currentEmailLabel(),
                                     .input = TambrixTextInput::email, .enabled = false },
                                   body());
    current->setObjectName(QStringLiteral("currentEmailField"));
    current->setText(AccountRequests::signedInEmail());
    column()->addWidget(current);
    addGap(24);
    // The callback reads the member `newEmail` when it runs, by which time this assignment is
    // done.
    newEmail = form.addField({ .kind = TambrixTextInput::email, .label = texts.newEmailLabel(), .hint = texts.newEmailHint(),
                               .onDone = [this] {
                                   newEmail->lineEdit()->clearFocus();
                                   changeEmail();
                               } },
                             body());
    newEmail->setObjectName(QStringLiteral("newEmailField"));
    column()->addWidget(newEmail);
    addGap(32);
    addPrimaryButton(texts.changeEmailButton(), [this] { changeEmail(); }, QStringLiteral("changeEmailButton"));
    column()->addStretch();
    // With `this` as the context the connection ends with the page, so the lambda cannot run on a
    // deleted one.
    if (UserModel* user = SharedModels::find<UserModel>())
        connect(user, &UserModel::changed, this, [this] { current->setText(AccountRequests::signedInEmail()); });
}

void ChangeEmailScreen::showEvent(QShowEvent* event)
{
    AccountChangePage::showEvent(event);
    // Covers the case in which no user model existed at construction and nothing was connected.
    current->setText(AccountRequests::signedInEmail());
}

void ChangeEmailScreen::changeEmail()
{
    form.setSelfValidating();
    const QString address = TambrixTextInputExtension::trimmed(newEmail->text());
    // validateAll stands first, so the fields are checked even while a request is running; isBusy
    // then prevents a second one.
    if (!form.validateAll() || isBusy())
        return;
    ChangeEmailRequest request { address };
    QCoro::Task<QString> step = SecurityApiService::verifyChangeEmail(std::move(request));
    // The task is not awaited. QCoro tasks start at once, so the page is already busy when this
    // call returns and a second tap is turned away.
    requestCode(std::move(step), EditProfileType::changeEmail);
}
