/*
 * Shows the e-mail form and asks the server to send a code to the address. The button and the
 * finished field both lead to sendEmail(), which validates, marks the page busy, awaits the
 * request and then either fills the banner or passes the returned id to the owner's callback. The
 * page does not move on by itself: the callback decides what comes next.
 */
#include "ForgotPasswordEmailScreen.h"

#include "AccountRequests.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "utils/styles/Theme.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/AccountForm.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// Used for the explanation text alone. The request does not carry it, so it has to agree with the
// length of the codes the server sends.
constexpr int codeLength = 6;

} // namespace

ForgotPasswordEmailScreen::ForgotPasswordEmailScreen(
    const QString& initialEmail, std::function<void(const QString&)> sentAction, QWidget* parent)
    : QScrollArea(parent), sent(std::move(sentAction))
{
    setObjectName(QStringLiteral("forgotPasswordEmail"));
    AccountForm::makeScrolling(this);
    const AppLocalizations& texts = AppLocalization::instance();

    auto* body = new QWidget;
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 0, 16, 32));
    column->addWidget(AccountForm::gap(32, body));
    auto* explanation = new StyledText(texts.forgotPasswordBody(codeLength), Theme::text(Theme::TextRole::bodyLarge), body);
    explanation->setWordWrap(true);
    column->addWidget(explanation);
    column->addWidget(AccountForm::gap(16, body));
    validation = new ValidationWidget(ValidationState::error, [this] { validation->setState(std::nullopt); }, {}, body);
    column->addWidget(validation);
    column->addWidget(AccountForm::gap(16, body));
    email = form.addField({ .kind = TambrixTextInput::email, .label = texts.emailLabel(), .hint = texts.emailHint(),
                              .autofocus = true, .onDone = [this] {
                                  email->lineEdit()->clearFocus();
                                  sendEmail();
                              } },
                          body);
    email->setText(initialEmail);
    column->addWidget(email);
    column->addWidget(AccountForm::gap(32, body));
    send = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = texts.sendEmailButton(),
                                 .onPressed = [this] { sendEmail(); } },
                             body);
    send->setObjectName(QStringLiteral("sendEmailButton"));
    column->addWidget(send);
    column->addStretch();
    setWidget(body);
}

QCoro::Task<> ForgotPasswordEmailScreen::sendEmail()
{
    // Watches the page across the wait, since the coroutine can resume after the page has been
    // destroyed.
    QPointer<QWidget> self(this);
    form.setSelfValidating();
    // The fields are checked even while a request is pending, but a second press then sends
    // nothing.
    if (!form.validateAll() || busy)
        co_return;
    busy = true;
    send->setLoading(true);
    VerifyAccountRequest request { TambrixTextInputExtension::trimmed(email->text()) };
    const auto outcome = co_await AccountRequests::attempt(
        SecurityApiService::verifyEmailAccount(std::move(request), VerifyAccountType::forgotPassword));
    if (!PageLife::isShown(self))
        co_return;
    busy = false;
    send->setLoading(false);
    if (!outcome.ok())
    {
        validation->setState(outcome.failure->state);
        co_return;
    }
    validation->setState(std::nullopt);
    // Comes last because the callback may replace this page: the one ForgotPasswordScreen passes
    // takes it out of the stack and schedules its deletion.
    if (sent)
        sent(*outcome.value);
}
