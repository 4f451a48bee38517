/*
 * Collects an e-mailed code and sends it for verification, or asks for a new one. The boxes report
 * their joined text into `typed`; a finished code or a press of "Verify" starts the verification,
 * which reads `typed`. Both requests are coroutines: each holds a weak pointer to the page, raises
 * its own busy flag, waits for the answer and touches the widget again only once PageLife's check
 * on that pointer passes. A failure or a resent code ends in one of two banners, whose setters
 * also size the gap above the boxes.
 */
#include "VerifyAccountWidget.h"

#include "ValidationWidget.h"
#include "VerifyCodeWidget.h"
#include "screens/account/AccountRequests.h"
#include "services/api/ApiClient.h"
#include "services/api/UserSession.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "utils/styles/Theme.h"
#include "widgets/account/AccountForm.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The number of digits named in the instruction. `VerifyCodeWidget::boxCount` holds its own 6, so
// the two must change together.
constexpr int codeLength = 6;

// Decides the wording and the alignment: these three purposes get the change sentence with centred
// text, the other two get the check-your-mail sentence with left-aligned text.
bool confirmsAChange(VerifyAccountType purpose)
{
    return purpose == VerifyAccountType::deleteAccount || purpose == VerifyAccountType::changeEmail
        || purpose == VerifyAccountType::changePassword;
}

QString purposeName(VerifyAccountType purpose)
{
    switch (purpose)
    {
    case VerifyAccountType::verifyEmail: return QStringLiteral("VerifyAccountType.verifyEmail");
    case VerifyAccountType::forgotPassword: return QStringLiteral("VerifyAccountType.forgotPassword");
    case VerifyAccountType::deleteAccount: return QStringLiteral("VerifyAccountType.deleteAccount");
    case VerifyAccountType::changeEmail: return QStringLiteral("VerifyAccountType.changeEmail");
    case VerifyAccountType::changePassword: return QStringLiteral("VerifyAccountType.changePassword");
    }
    // Reached only by a value outside the enumerators above. The switch has no default, so a
    // compiler can warn when a new purpose has no name here.
    return {};
}

} // namespace

VerifyAccountWidget::VerifyAccountWidget(Options opts, QWidget* parent) : QScrollArea(parent), options(std::move(opts))
{
    setObjectName(QStringLiteral("verifyAccountWidget"));
    AccountForm::makeScrolling(this);

    const AppLocalizations& texts = AppLocalization::instance();
    const bool change = confirmsAChange(options.purpose);
    const Qt::Alignment alignment = change ? Qt::AlignHCenter : Qt::AlignLeft;

    auto* body = new QWidget;
    body->setAutoFillBackground(false);
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 0, 16, 0));
    column->addWidget(AccountForm::gap(32, body));

    // The label reads its text as HTML, so the address is escaped here and the sentence below; a
    // raw "<" or "&" would be taken as markup.
    const QString email = AccountRequests::signedInEmail().toHtmlEscaped();
    const TextStyle bodyStyle = Theme::text(Theme::TextRole::bodyLarge);
    instructionLabel = new QLabel(body);
    instructionLabel->setObjectName(QStringLiteral("codeInstruction"));
    instructionLabel->setTextFormat(Qt::RichText);
    instructionLabel->setWordWrap(true);
    instructionLabel->setFont(bodyStyle.font());
    instructionLabel->setAlignment(alignment);
    const QString address = email.isEmpty() ? QString() : QStringLiteral("<span style=\"font-weight:600\">%1</span>").arg(email);
    // The address takes a line of its own: only some languages end the sentence with ": ", the
    // others would run straight into it.
    const QString sentence = change ? texts.changeConfirmationBody(codeLength) : texts.checkEmailBody1(codeLength);
    instructionLabel->setText(sentence.toHtmlEscaped() + QStringLiteral("<br>") + address);
    column->addWidget(instructionLabel);

    column->addWidget(AccountForm::gap(24, body));
    const TextStyle bulletStyle = Theme::text(Theme::TextRole::bodyMedium);
    for (const QString& line : { texts.cantFindItMessage(), texts.wrongEmailMessage() })
    {
        auto* bullet = new StyledText(QStringLiteral("• ") + line, bulletStyle, body);
        bullet->setWordWrap(true);
        bullet->setAlignment(alignment);
        column->addWidget(bullet);
        if (line == texts.cantFindItMessage())
            column->addWidget(AccountForm::gap(8, body));
    }

    column->addWidget(AccountForm::gap(24, body));
    // Closing goes through the setter, not straight to the banner, so that `errorState` and the
    // gap follow. The empty braces leave out the "here" action.
    errorWidget = new ValidationWidget(ValidationState::error, [this] { setErrorState(std::nullopt); }, {}, body);
    errorWidget->setObjectName(QStringLiteral("codeErrorBanner"));
    column->addWidget(errorWidget);
    successWidget = new ValidationWidget(ValidationState::success, [this] { setSuccessState(std::nullopt); }, {}, body);
    successWidget->setObjectName(QStringLiteral("codeSuccessBanner"));
    column->addWidget(successWidget);

    bannerGap = AccountForm::gap(8, body);
    column->addWidget(bannerGap);
    // The boxes call this before they emit `codeEntered`, so the verification started by that
    // signal already reads the new code.
    boxes = new VerifyCodeWidget([this](const QString& code) { typed = code; }, body);
    // One entered code, one request.
    connect(boxes, &VerifyCodeWidget::codeEntered, this, [this] { startVerification(); });
    // Untouched boxes hold their placeholders, and that is the code a press of "Verify" sends.
    typed = boxes->code();
    column->addWidget(boxes);
    column->addWidget(AccountForm::gap(40, body));

    verify = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = texts.verifyButton(),
                                   .onPressed = [this] { startVerification(); } },
                               body);
    verify->setObjectName(QStringLiteral("verifyButton"));
    column->addWidget(verify);
    column->addWidget(AccountForm::gap(16, body));
    resend = new TambrixButton({ .style = TambrixButtonStyle::secondary, .title = texts.resendCodeButton(),
                                   .onPressed = [this] { startResend(); } },
                               body);
    resend->setObjectName(QStringLiteral("resendButton"));
    column->addWidget(resend);
    column->addWidget(AccountForm::gap(48, body));
    column->addStretch();
    setWidget(body);
}

void VerifyAccountWidget::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // Only the first showing moves the focus into the first box; later ones leave it where it is.
    // The zero timer lets the show event finish first, and with `boxes` as its context it is
    // dropped if they are destroyed before it fires.
    if (!focusedOnce)
    {
        focusedOnce = true;
        QTimer::singleShot(0, boxes, [boxes = QPointer(boxes)] {
            if (boxes)
                boxes->focusFirstBox();
        });
    }
}

QCoro::Task<> VerifyAccountWidget::startVerification()
{
    QPointer<QWidget> self(this);
    const QString timeZone = co_await AccountRequests::timeZoneName();
    if (!PageLife::isShown(self))
        co_return;
    // The boxes carry no rules of their own, so the form always validates.
    selfValidating = true;
    // Tested after the wait for the time zone. Two calls can both be waiting there, say one from
    // the last digit and one from the button, but nothing suspends between this test and the
    // setting of the flag, so the first to resume goes on and the other leaves.
    if (verifying)
        co_return;
    verifying = true;
    refreshBusy();

    // `typed` is read after the time zone has arrived, so a digit changed during that wait is in
    // the request.
    VerifyCodeRequest request { options.verificationId, typed, timeZone, ApiClient::platform };
    std::optional<DeleteAccountRequest> deletion;
    // The deletion details go along only when a reason was given; a missing explanation becomes an
    // empty string.
    if (options.deletionReason)
        deletion = DeleteAccountRequest { options.verificationId, typed, timeZone, ApiClient::platform,
                                          *options.deletionReason, options.deletionExplanation.value_or(QString()) };
    UserSession& session = AccountRequests::session();
    // Kept in the coroutine because it is read after the request but ahead of the page check, when
    // the widget and its `options` may be gone.
    const VerifyAccountType purpose = options.purpose;
    const auto outcome = co_await AccountRequests::attempt(
        SecurityApiService::verifyCode(session, std::move(request), options.purpose, std::move(deletion)));
    // A form that has gone takes its host's action with it.
    if (outcome.ok() && !PageLife::isShown(self))
        co_return;
    if (outcome.ok())
    {
        AccountRequests::logEvent(QStringLiteral("email_verified"), { { QStringLiteral("type"), purposeName(options.purpose) } });
        // The action is copied because the page may go away while it runs, and `options` with it.
        // `verifying` stays set until it ends, so the button remains busy and another press sends
        // nothing.
        if (const auto whenVerified = options.whenVerified)
            co_await whenVerified();
        if (!PageLife::isShown(self))
            co_return;
        verifying = false;
        refreshBusy();
        co_return;
    }
    // Only the confirmation of a new account's address signs out on a wrong code.
    if (purpose == VerifyAccountType::verifyEmail)
        co_await session.clearUserState();
    if (!PageLife::isShown(self))
        co_return;
    verifying = false;
    refreshBusy();
    // The other banner's state is cleared before this one is set, here and in the resend, so an
    // error and a success are never both set.
    setSuccessState(std::nullopt);
    setErrorState(outcome.failure->state);
}

QCoro::Task<> VerifyAccountWidget::startResend()
{
    QPointer<QWidget> self(this);
    // The flag is tested and set before the first wait, so a second press returns at once. It is
    // separate from `verifying`, so a resend can run beside a verification.
    if (resending)
        co_return;
    AccountRequests::logEvent(QStringLiteral("resend_code_requested"));
    resending = true;
    refreshBusy();
    ResendCodeRequest request { options.verificationId };
    const auto outcome = co_await AccountRequests::attempt(SecurityApiService::resendCode(std::move(request)));
    if (!PageLife::isShown(self))
        co_return;
    resending = false;
    refreshBusy();
    if (outcome.ok())
    {
        setErrorState(std::nullopt);
        setSuccessState(FormValidationState::codeResent);
    }
    else
    {
        setSuccessState(std::nullopt);
        setErrorState(outcome.failure->state);
    }
}

// The gap depends on both states, because either banner may be the one showing: 24 while at least
// one is set, 8 when neither is. It changes at once, while the banner takes its 300 ms.
void VerifyAccountWidget::setErrorState(std::optional<FormValidationState> state)
{
    errorState = state;
    errorWidget->setState(state);
    bannerGap->setFixedHeight(errorState || successState ? 24 : 8);
}

void VerifyAccountWidget::setSuccessState(std::optional<FormValidationState> state)
{
    successState = state;
    successWidget->setState(state);
    bannerGap->setFixedHeight(errorState || successState ? 24 : 8);
}

void VerifyAccountWidget::refreshBusy()
{
    verify->setLoading(verifying);
    resend->setLoading(resending);
}
