/*
 * Lays out the carousel above the two account buttons and opens the matching page when one is
 * tapped. Both routes run alike: log the tap with the location given at construction, push the
 * page as a modal, and wait until it is over. If this screen is still shown then, it closes
 * itself.
 */
#include "AccountSignedOutScreen.h"

#include "AccountRequests.h"
#include "CreateAccountScreen.h"
#include "LoginScreen.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/account/AccountForm.h"
#include "widgets/account/SignedOutCarouselWidget.h"
#include "widgets/elements/TambrixButton.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int compactWidth = 375;

} // namespace

AccountSignedOutScreen::AccountSignedOutScreen(QWidget* extraBottomItem, SignUpLocation where, QWidget* parent)
    : QWidget(parent), location(where)
{
    setObjectName(QStringLiteral("accountSignedOutScreen"));
    const AppLocalizations& texts = AppLocalization::instance();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    topGap = AccountForm::gap(32, this);
    column->addWidget(topGap);
    reasons = new SignedOutCarouselWidget(this);
    // The stretch of 1 gives the carousel the spare height, which keeps the buttons at the bottom.
    column->addWidget(reasons, 1);

    auto* buttons = new QWidget(this);
    auto* buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setContentsMargins(28, 0, 28, 0);
    buttonColumn->setSpacing(0);
    logIn = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = texts.logInButtonTitle(),
                                  .onPressed = [this] { openLogIn(); } },
                              buttons);
    logIn->setObjectName(QStringLiteral("signedOutLogIn"));
    buttonColumn->addWidget(logIn);
    buttonColumn->addWidget(AccountForm::gap(16, buttons));
    create = new TambrixButton({ .style = TambrixButtonStyle::secondary, .title = texts.createAccountButtonTitle(),
                                   .onPressed = [this] { openCreateAccount(); } },
                               buttons);
    create->setObjectName(QStringLiteral("signedOutCreateAccount"));
    buttonColumn->addWidget(create);
    buttonColumn->addWidget(AccountForm::gap(8, buttons));
    // The extra item is optional. Once added, it is reparented by the layout, so this screen owns
    // and deletes it.
    if (extraBottomItem != nullptr)
        buttonColumn->addWidget(extraBottomItem);
    column->addWidget(buttons);
    column->addWidget(AccountForm::gap(32, this));
}

void AccountSignedOutScreen::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The width of the whole window decides, not that of this widget, and the limit itself counts
    // as compact: at 375 the gap is 16, at 376 it is 32. The gap lies inside this widget's own
    // layout, so changing it does not resize the screen again.
    topGap->setFixedHeight(window()->width() > compactWidth ? 32 : 16);
}

QCoro::Task<> AccountSignedOutScreen::openLogIn()
{
    // The modal can stay open for long, and this screen may be deleted meanwhile; the guarded
    // pointer is what gets tested after the wait, before `this` is used again.
    QPointer<QWidget> self(this);
    AccountRequests::logEvent(QStringLiteral("log_in_tapped"), { { QStringLiteral("location"), signUpLocationName(location) } });
    // Closed once the account road is over: the sign-up page may hand over to the log-in page.
    co_await TambrixNavigator::push(this, new LoginScreen, { .showModal = true, .followReplacements = true });
    // A screen that has already gone from view is left alone instead of being closed a second
    // time.
    if (PageLife::isShown(self))
        PageLife::close(this);
}

QCoro::Task<> AccountSignedOutScreen::openCreateAccount()
{
    // Guards the wait in the same way as in openLogIn.
    QPointer<QWidget> self(this);
    AccountRequests::logEvent(QStringLiteral("create_account_tapped"), { { QStringLiteral("location"), signUpLocationName(location) } });
    // Closed once the account road is over: the sign-up page may hand over to the log-in page.
    co_await TambrixNavigator::push(this, new CreateAccountScreen, { .showModal = true, .followReplacements = true });
    if (PageLife::isShown(self))
        PageLife::close(this);
}
