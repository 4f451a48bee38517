/*
 * Runs the new-password flow by swapping one step widget at a time in a stacked layout. The e-mail
 * step delivers a verification id, which is kept here and given to both later steps; each step
 * reports its success through a callback that calls show() for the next one. Once the code is
 * accepted, the address is announced by signal and the completion page is opened on top. The steps
 * go forward only, and a finished step is discarded.
 */
#include "ForgotPasswordScreen.h"

#include "ForgotPasswordCompleteScreen.h"
#include "ForgotPasswordEmailScreen.h"
#include "ForgotPasswordResetScreen.h"
#include "models/enums/utils/TambrixTextInputExtension.h"
#include "utils/AppLocalization.h"
#include "widgets/elements/TambrixTextField.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/ForgotPasswordStepWidget.h"
#include "widgets/account/VerifyAccountWidget.h"

#include <QStackedLayout>
#include <QVBoxLayout>

ForgotPasswordScreen::ForgotPasswordScreen(QString initialEmail, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("forgotPasswordScreen"));
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    marker = new ForgotPasswordStepWidget(current, body);
    column->addWidget(marker);
    auto* holder = new QWidget(body);
    steps = new QStackedLayout(holder);
    column->addWidget(holder, 1);
    // The first widget added to an empty QStackedLayout becomes the current one, so no explicit
    // switch is needed here.
    steps->addWidget(new ForgotPasswordEmailScreen(initialEmail, [this](const QString& id) {
        // The id and the address are both stored before show() runs: it builds the next step from
        // the id and takes the e-mail page, from which the address is read, out of the stack.
        verificationId = id;
        // The address the code went to: the account whose password this flow sets.
        if (const auto* sent = qobject_cast<ForgotPasswordEmailScreen*>(steps->currentWidget()))
            email = TambrixTextInputExtension::trimmed(sent->emailField()->text());
        show(ForgotPasswordStep::resetPassword);
    }));

    auto* frame = new PageScaffold({ .title = AppLocalization::instance().forgotPasswordTitle(),
                                     .trailingStyle = TopBarStyle::cancel,
                                     .onTrailingPressed = [this] { PageLife::close(this); },
                                     .child = body },
                                   this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

QWidget* ForgotPasswordScreen::stepContent() const { return steps->currentWidget(); }

// Builds the requested step, makes it current and then discards the one before it. The first step
// is made by the constructor and not here.
void ForgotPasswordScreen::show(ForgotPasswordStep step)
{
    QWidget* previous = steps->currentWidget();
    QWidget* next = nullptr;
    switch (step)
    {
    case ForgotPasswordStep::enterEmail:
        return; // there is no way back to the first step
    case ForgotPasswordStep::resetPassword:
        next = new ForgotPasswordResetScreen(verificationId, [this] { show(ForgotPasswordStep::verifyEmail); });
        break;
    case ForgotPasswordStep::verifyEmail:
        // Uses the id from the first step again, so the code typed here is checked against the
        // same request that the password was submitted with.
        next = new VerifyAccountWidget({ .verificationId = verificationId, .purpose = VerifyAccountType::forgotPassword,
                                         .whenVerified = [this] { return codeAccepted(); } });
        break;
    }
    current = step;
    marker->setStep(step);
    steps->addWidget(next);
    steps->setCurrentWidget(next);
    if (previous != nullptr)
    {
        // removeWidget() takes the page out of the layout without deleting it. Deletion waits for
        // the event loop because show() is called from the old step's own callback, whose code is
        // still running.
        steps->removeWidget(previous);
        previous->deleteLater();
    }
}

QCoro::Task<> ForgotPasswordScreen::codeAccepted()
{
    // Goes out before the completion page opens, so directly connected receivers have the address
    // by then. This page stays below the completion page, whose button pops both.
    emit passwordSaved(email);
    // Opened, not awaited: the code form finishes while the completion page is shown.
    TambrixNavigator::push(this, new ForgotPasswordCompleteScreen, { .showModal = true });
    co_return;
}
