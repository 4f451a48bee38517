/*
 * Builds the log-in form and runs its requests as coroutines. The button and the callback given to
 * the sign-in fields both enter startLogIn, which fetches the time zone, reads and validates the
 * fields, sends the request, then closes the page or hands the failure's state to the banner. The
 * banner and the link under the fields push further modal pages. The busy flag ties this together:
 * it stops a second request and takes away the ways out while one runs.
 */
#include "LoginScreen.h"

#include "AccountRequests.h"
#include "ForgotPasswordScreen.h"
#include "VerifyAccountScreen.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "services/api/ApiClient.h"
#include "services/api/UserSession.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/ValidationWidget.h"
#include "widgets/account/AccountForm.h"
#include "widgets/elements/TambrixButton.h"
#include "widgets/elements/TambrixTextField.h"

#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

LoginScreen::LoginScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("loginScreen"));
    const AppLocalizations& texts = AppLocalization::instance();

    auto* scroll = new QScrollArea;
    AccountForm::makeScrolling(scroll);
    auto* body = new QWidget;
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 24, 16, 32));

    // Both callbacks lead back to this page: the first empties the banner, the second runs
    // verifyAccount, which depends on startLogIn having stored an address in lastEmail.
    validation = new ValidationWidget(ValidationState::error, [this] { setState(std::nullopt); },
                                      [this] { verifyAccount(); }, body);
    column->addWidget(validation);
    column->addWidget(AccountForm::gap(16, body));
    const AccountForm::SignInFields fields = form.addSignInFields(column, body, texts, true, [this] { startLogIn(); });
    email = fields.email;
    password = fields.password;
    column->addWidget(AccountForm::gap(8, body));
    forgot = AccountForm::linkButton(texts.forgotPasswordButton(), body);
    forgot->setObjectName(QStringLiteral("forgotPasswordButton"));
    connect(forgot, &QPushButton::clicked, this, [this] { openForgotPassword(); });
    column->addWidget(forgot, 0, Qt::AlignLeft);
    column->addWidget(AccountForm::gap(24, body));
    logIn = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = texts.logInButtonTitle(),
                                  .onPressed = [this] { startLogIn(); } },
                              body);
    logIn->setObjectName(QStringLiteral("logInButton"));
    column->addWidget(logIn);
    column->addStretch();
    scroll->setWidget(body);

    frame = new PageScaffold({ .title = texts.logInButtonTitle(), .automaticallyImplyLeading = false,
                                 .leadingStyle = TopBarStyle::cancel, .child = scroll },
                             this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);

    // Escape and the mouse's back button leave the page as its cancel item does, and, like that item, not
    // while a log-in runs: a page closed then would still sign the user in once the answer came.
    Navigator::setBackRequestHandler(this, [this] {
        if (busy)
            return;
        if (Navigator* navigator = Navigator::of(parentWidget()))
            navigator->popWithoutAsking();
    });
}

// The coroutine can outlive the page, so self is tested after an await before members are touched
// again.
QCoro::Task<> LoginScreen::startLogIn()
{
    QPointer<QWidget> self(this);
    form.setSelfValidating();
    const QString timeZone = co_await AccountRequests::timeZoneName();
    if (!PageLife::isShown(self))
        co_return;
    // The fields are read after the wait for the time zone, so what is sent is the text present at
    // this point, not at the press.
    LoginRequest request { TambrixTextInputExtension::trimmed(email->text()),
                           TambrixTextInputExtension::trimmed(password->text()), timeZone, ApiClient::platform };
    // Copied before the request is moved away below, and ahead of validation; verifyAccount reads
    // it later.
    lastEmail = request.email;
    // Two quick presses can both be waiting for the time zone, so busy is tested here and not at
    // the top. No await lies between this test and setBusy(true), so only one of them goes on to
    // send.
    if (!form.validateAll() || busy)
        co_return;
    setBusy(true);
    UserSession& session = AccountRequests::session();
    const auto outcome = co_await AccountRequests::attempt(SecurityApiService::loginUser(session, std::move(request)));
    if (outcome.ok())
    {
        // The log-in has succeeded even if the page has gone meanwhile; only the work on its
        // widgets is skipped.
        if (!PageLife::isShown(self))
            co_return;
        setBusy(false);
        setState(std::nullopt);
        PageLife::close(this);
        co_return;
    }
    // Someone who was not signed in loses nothing to a typo: only a state that exists is cleared.
    co_await session.clearHeldUserState();
    // Clearing the session was another await, so the page has to be checked again before the
    // banner is filled.
    if (!PageLife::isShown(self))
        co_return;
    setBusy(false);
    setState(outcome.failure->state);
}

// Does nothing until an address has been submitted, or after startAfresh has dropped it.
QCoro::Task<> LoginScreen::verifyAccount()
{
    if (!lastEmail)
        co_return;
    setState(std::nullopt);
    co_await TambrixNavigator::push(this, new VerifyAccountScreen(*lastEmail), { .showModal = true });
}

QCoro::Task<> LoginScreen::openForgotPassword()
{
    AccountRequests::logEvent(QStringLiteral("forgot_password_tapped"));
    auto* flow = new ForgotPasswordScreen(TambrixTextInputExtension::trimmed(email->text()));
    // Connected before the push, because the co_await below does not resume until the push
    // completes and the signal may come while the flow is still open.
    connect(flow, &ForgotPasswordScreen::passwordSaved, this, &LoginScreen::startAfresh);
    co_await TambrixNavigator::push(this, flow, { .showModal = true });
}

void LoginScreen::startAfresh(const QString& address)
{
    // The banner and the password told of the attempt before the new password: none of it holds now.
    setState(std::nullopt);
    // With no stored address verifyAccount does nothing until the next log-in attempt.
    lastEmail.reset();
    email->setText(address);
    password->setText(QString());
    form.startAfresh();
}

// Keeps the flag, the button's loading look and the cancel item in step. The back handler set in
// the constructor reads the same flag, so change busy through here only.
void LoginScreen::setBusy(bool on)
{
    busy = on;
    logIn->setLoading(on);
    // While a log-in runs the page offers no way out.
    if (QAbstractButton* cancel = frame->leadingItem())
        cancel->setVisible(!on);
}

void LoginScreen::setState(std::optional<FormValidationState> state) { validation->setState(state); }
