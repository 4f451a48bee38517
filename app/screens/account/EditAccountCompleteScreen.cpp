/*
 * Shows the closing message of an account change with one or two buttons that leave the page. The
 * texts, and whether there is a log-in button, follow from the change type. Both buttons first
 * check that the navigator still holds this page, then pop the stack to its first page; after that
 * one pushes the log-in page as a modal and the other selects the first tab.
 */
#include "EditAccountCompleteScreen.h"

#include "LoginScreen.h"
#include "models/provider/SharedModels.h"
#include "models/provider/TabBarModel.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/TambrixNavigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/account/CheckmarkAnimationWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"

#include <QPointer>
#include <QVBoxLayout>

EditAccountCompleteScreen::EditAccountCompleteScreen(EditProfileType type, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("editAccountCompleteScreen"));
    const AppLocalizations& texts = AppLocalization::instance();
    auto* body = new QWidget;
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 0, 16, 32));
    column->addWidget(AccountForm::gap(32, body));
    column->addWidget(new CheckmarkAnimationWidget(body), 0, Qt::AlignHCenter);
    column->addWidget(AccountForm::gap(44, body));
    auto* message = new StyledText(EditProfileTypeExtension::completeText(type, texts), Theme::text(Theme::TextRole::bodyLarge), body);
    message->setObjectName(QStringLiteral("completeText"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignHCenter);
    column->addWidget(message);
    column->addWidget(AccountForm::gap(44, body));
    // A type without a title gets no button and no gap after it, and logIn then stays null, so
    // users of logInButton() must check it.
    if (const std::optional<QString> title = EditProfileTypeExtension::completeButtonTitle(type, texts))
    {
        logIn = new TambrixButton({ .style = TambrixButtonStyle::primary, .title = *title, .onPressed = [this] { logInPressed(); } }, body);
        logIn->setObjectName(QStringLiteral("completeLogInButton"));
        column->addWidget(logIn);
        column->addWidget(AccountForm::gap(16, body));
    }
    done = new TambrixButton({ .style = TambrixButtonStyle::secondary, .title = texts.doneTitle(), .onPressed = [this] { donePressed(); } }, body);
    done->setObjectName(QStringLiteral("completeDoneButton"));
    column->addWidget(done);
    column->addStretch();

    // The frame is told not to add its automatic leading control, which goes with the empty back
    // handler below.
    auto* frame = new PageScaffold({ .title = EditProfileTypeExtension::completeTitle(type, texts),
                                     .automaticallyImplyLeading = false, .child = body },
                                   this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // The account is gone or signed out: there is no page to go back to.
    Navigator::setBackRequestHandler(this, [] {});
}

// Swaps the whole stack above the first page for the log-in page.
void EditAccountCompleteScreen::logInPressed()
{
    // The navigator is looked up before the pop, while this page still has its parent. The check
    // on holds() makes a press on a page that has already left the stack do nothing, so a second
    // press cannot pop other pages.
    QPointer<Navigator> navigator = Navigator::of(parentWidget());
    if (navigator.isNull() || !navigator->holds(this))
        return;
    // This page may be gone after the pop, so from here on only the navigator is used and no
    // member is read.
    navigator->popToFirst();
    TambrixNavigator::push(navigator.data(), new LoginScreen, { .showModal = true });
}

// Works like logInPressed() up to the pop, but then needs no navigator any more.
void EditAccountCompleteScreen::donePressed()
{
    Navigator* navigator = Navigator::of(parentWidget());
    if (navigator == nullptr || !navigator->holds(this))
        return;
    navigator->popToFirst();
    // Without a registered tab model the pop alone has to do, and the selected tab stays as it
    // was.
    if (TabBarModel* tabs = SharedModels::find<TabBarModel>())
        tabs->changeSelectedTabBar(0);
}
