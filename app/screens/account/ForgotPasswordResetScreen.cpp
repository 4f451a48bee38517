/*
 * Collects the new password twice and submits it together with the id from the e-mail step.
 * savePassword() first compares the two texts, then runs the form's validation, then awaits the
 * request; a failure goes to the banner and a success to the accepted callback. The banner is
 * shared by the local mismatch message and the server's failures, so code that clears it has to
 * look at which state it holds.
 */
#include "ForgotPasswordResetScreen.h"

#include "AccountRequests.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "utils/styles/Theme.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/AccountForm.h"
#include "widgets/elements/BulletWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

ForgotPasswordResetScreen::ForgotPasswordResetScreen(QString id, std::function<void()> acceptedAction, QWidget* parent)
    : QScrollArea(parent), verificationId(std::move(id)), accepted(std::move(acceptedAction))
{
    setObjectName(QStringLiteral("forgotPasswordReset"));
    AccountForm::makeScrolling(this);
    const AppLocalizations& texts = AppLocalization::instance();

    auto* body = new QWidget;
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 0, 16, 32));
    column->addWidget(AccountForm::gap(32, body));
    auto* intro = new StyledText(texts.securePasswordTitle(), Theme::text(Theme::TextRole::bodyLarge), body);
    intro->setWordWrap(true);
    column->addWidget(intro);
    column->addWidget(AccountForm::gap(12, body));
    column->addWidget(new BulletWidget(texts.characterLimitTitle(TambrixTextInputExtension::passwordMinLength), body));
    column->addWidget(new BulletWidget(texts.passwordRequirementTitle(), body));
    column->addWidget(AccountForm::gap(16, body));
    validation = new ValidationWidget(ValidationState::error, [this] { validation->setState(std::nullopt); }, {}, body);
    column->addWidget(validation);
    column->addWidget(AccountForm::gap(16, body));
    // The handler names a field that is created further down. This works because it captures the
    // page and reads the member when it runs, after the constructor has assigned it.
    password = form.addField({ .kind = TambrixTextInput::password, .label = texts.newPasswordLabel(),
                                 .hint = texts.newPasswordHint(), .autofocus = true,
                                 .onDone = [this] { repetition->lineEdit()->setFocus(); } },
                             body);
    column->addWidget(password);
    column->addWidget(AccountForm::gap(24, body));
    repetition = form.addField({ .kind = TambrixTextInput::password, .label = texts.repeatPasswordLabel(),
                                   .hint = texts.repeatPasswordHint(), .onDone = [this] {
                                       repetition->lineEdit()->clearFocus();
                                       savePassword();
                                   } },
                               body);
    column->addWidget(repetition);
    // "Password does not match." describes the two fields as they are: it goes once they agree.
    for (TambrixTextField* field : { password, repetition })
        connect(field, &TambrixTextField::textChanged, this, [this] {
            // Limited to the mismatch state, so typing does not wipe out a different failure that
            // the server reported. The check runs on changes in either field, as either one can
            // bring the two into agreement.
            if (validation->state() == FormValidationState::wrongPassword && passwordsMatch())
                validation->setState(std::nullopt);
        });
    column->addWidget(AccountForm::gap(48, body));
    save = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = texts.savePasswordButton(),
                                 .onPressed = [this] { savePassword(); } },
                             body);
    save->setObjectName(QStringLiteral("savePasswordButton"));
    column->addWidget(save);
    column->addStretch();
    setWidget(body);
}

// Two empty fields agree as well, so savePassword() passes its mismatch check with them and leaves
// an empty password to the form's validation.
bool ForgotPasswordResetScreen::passwordsMatch() const
{
    using TambrixTextInputExtension::trimmed;
    return trimmed(password->text()) == trimmed(repetition->text());
}

QCoro::Task<> ForgotPasswordResetScreen::savePassword()
{
    QPointer<QWidget> self(this);
    // The trimmed text is what gets sent, the same form in which the two fields are compared. It
    // is copied before the wait, so later typing does not alter the request.
    const QString newPassword = TambrixTextInputExtension::trimmed(password->text());
    // A mismatch is the one message shown: the fields' own rules (a length message under each) wait until
    // the two agree.
    if (!passwordsMatch())
    {
        validation->setState(FormValidationState::wrongPassword);
        co_return;
    }
    form.setSelfValidating();
    // A press during a pending request still goes through both checks and can change what the form
    // shows, but it does not send a second request.
    if (!form.validateAll() || busy)
        co_return;
    busy = true;
    save->setLoading(true);
    ForgotPasswordRequest request { verificationId, newPassword };
    // A failure comes back inside the outcome, with the state the banner is to show, which is why
    // the code after the wait branches on it.
    const auto outcome = co_await AccountRequests::attempt(SecurityApiService::forgotPassword(std::move(request)));
    // The page may have been closed during the wait; the members below are touched only after this
    // check.
    if (!PageLife::isShown(self))
        co_return;
    busy = false;
    save->setLoading(false);
    if (!outcome.ok())
    {
        validation->setState(outcome.failure->state);
        co_return;
    }
    validation->setState(std::nullopt);
    // Called after the busy state and the banner are reset, because the owner may replace this
    // page in the callback.
    if (accepted)
        accepted();
}
