/*
 * Shows the code form in a page frame and finishes the sign-up once the form reports success. The
 * form runs the verified() coroutine through its callback, which fetches the user, closes the page
 * and then logs the event.
 */
#include "CreateAccountVerifyScreen.h"

#include "AccountRequests.h"
#include "services/api/services/UserApiService.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/VerifyAccountWidget.h"

#include <QPointer>
#include <QVBoxLayout>

CreateAccountVerifyScreen::CreateAccountVerifyScreen(QString verificationId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("createAccountVerifyScreen"));
    codeForm = new VerifyAccountWidget({ .verificationId = std::move(verificationId),
                                         .purpose = VerifyAccountType::verifyEmail,
                                         .whenVerified = [this] { return verified(); } });
    auto* frame = new PageScaffold({ .title = AppLocalization::instance().verifyAccountTitle(), .child = codeForm }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

QCoro::Task<> CreateAccountVerifyScreen::verified()
{
    // The page can be destroyed during the await, so it is touched afterwards only if this guarded
    // pointer still shows it.
    QPointer<QWidget> self(this);
    // The outcome is dropped on purpose of flow: a failed fetch does not keep the page open.
    co_await AccountRequests::attempt(UserApiService::getUser(AccountRequests::session()));
    if (PageLife::isShown(self))
        PageLife::close(this);
    // Uses no member, so it runs even when the page is already gone.
    AccountRequests::logEvent(QStringLiteral("account_created"));
}
