/*
 * Shows a waiting indicator while a verification code is requested, then swaps in the code form on
 * the same stack. The constructor builds the stack and starts requestCode(), which creates the
 * form once the answer brings an id. The form calls back into verified(), which reloads the user
 * and closes the page. Both coroutines check after waiting that the page is still shown before
 * they touch it.
 */
#include "VerifyAccountScreen.h"

#include "AccountRequests.h"
#include "services/api/services/SecurityApiService.h"
#include "services/api/services/UserApiService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/VerifyAccountWidget.h"
#include "widgets/elements/TambrixProgressIndicator.h"

#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

VerifyAccountScreen::VerifyAccountScreen(QString address, QWidget* parent)
    : QWidget(parent), email(std::move(address)), content(new QWidget)
{
    setObjectName(QStringLiteral("verifyAccountScreen"));
    stack = new QStackedLayout(content);
    auto* waiting = new QWidget(content);
    auto* centred = new QVBoxLayout(waiting);
    spinner = new TambrixProgressIndicator(24, TambrixProgressIndicator::Brightness::dark, std::nullopt, waiting);
    centred->addWidget(spinner, 0, Qt::AlignCenter);
    stack->addWidget(waiting);

    auto* frame = new PageScaffold({ .title = AppLocalization::instance().verifyAccountTitle(), .child = content }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // A QCoro task starts at once and runs up to its first suspension, so the stack and its
    // content must be in place by now.
    requestCode();
}

QCoro::Task<> VerifyAccountScreen::requestCode()
{
    QPointer<QWidget> self(this);
    VerifyAccountRequest request { email };
    const auto outcome = co_await AccountRequests::attempt(
        SecurityApiService::verifyEmailAccount(std::move(request), VerifyAccountType::verifyEmail));
    // Without an id there is nothing to confirm: the indicator stays and the back item leaves.
    if (!outcome.ok() || !PageLife::isShown(self))
        co_return;
    codeForm = new VerifyAccountWidget({ .verificationId = *outcome.value, .purpose = VerifyAccountType::verifyEmail,
                                           .whenVerified = [this] { return verified(); } },
                                       content);
    stack->addWidget(codeForm);
    stack->setCurrentWidget(codeForm);
}

QCoro::Task<> VerifyAccountScreen::verified()
{
    QPointer<QWidget> self(this);
    // The outcome is not examined; closing depends on the page still being shown, not on whether
    // the reload succeeded.
    co_await AccountRequests::attempt(UserApiService::getUser(AccountRequests::session()));
    if (PageLife::isShown(self))
        PageLife::close(this);
}
