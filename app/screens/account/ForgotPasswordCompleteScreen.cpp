/*
 * Lays out the closing page of the new-password flow: a check mark, a sentence and one button, in
 * a scaffold that is told not to imply a leading item. The button's handler takes two pages off
 * the navigator, while the handler for back requests does nothing. The page therefore relies on
 * being opened directly above the page that ran the flow, because the pops count pages and do not
 * name them.
 */
#include "ForgotPasswordCompleteScreen.h"

#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/styles/Theme.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/AccountForm.h"
#include "widgets/account/CheckmarkAnimationWidget.h"
#include "widgets/elements/StyledText.h"
#include "widgets/elements/TambrixButton.h"

#include <QVBoxLayout>

ForgotPasswordCompleteScreen::ForgotPasswordCompleteScreen(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("forgotPasswordComplete"));
    const AppLocalizations& texts = AppLocalization::instance();
    // It has no parent at this point; the scaffold made further down receives it as its child.
    auto* body = new QWidget;
    QVBoxLayout* column = AccountForm::column(body, QMargins(16, 0, 16, 32));
    column->addWidget(AccountForm::gap(32, body));
    column->addWidget(new CheckmarkAnimationWidget(body), 0, Qt::AlignHCenter);
    column->addWidget(AccountForm::gap(48, body));
    auto* saved = new StyledText(texts.passwordSavedBody(), Theme::text(Theme::TextRole::bodyLarge), body);
    saved->setWordWrap(true);
    saved->setAlignment(Qt::AlignHCenter);
    column->addWidget(saved);
    column->addWidget(AccountForm::gap(48, body));
    back = new TambrixButton({ .style = TambrixButtonStyle::secondary, .title = texts.backToLoginButton(),
                                 .onPressed = [this] {
                                     // This page and the forgotten-password page below it: the log-in page
                                     // shows again.
                                     Navigator* navigator = Navigator::of(parentWidget());
                                     // A pop takes whatever is on top, so both depend on this page
                                     // still being held. Without the check, a press after the page
                                     // had left the navigator would remove two unrelated pages.
                                     if (navigator != nullptr && navigator->holds(this))
                                     {
                                         navigator->pop();
                                         navigator->pop();
                                     }
                                 } },
                             body);
    back->setObjectName(QStringLiteral("backToLogInButton"));
    column->addWidget(back);
    column->addStretch();

    auto* frame = new PageScaffold({ .title = texts.passwordSavedTitle(), .automaticallyImplyLeading = false, .child = body },
                                   this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // The back request leaves this page alone: only its button goes on.
    Navigator::setBackRequestHandler(this, [] {});
}
