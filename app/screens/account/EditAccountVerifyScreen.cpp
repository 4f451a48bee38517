/*
 * Shows the code form for an account change and, once the form reports success, clears the local
 * user state and moves on to the completion page. The reason and comment of a deletion are only
 * passed through to the form.
 */
#include "EditAccountVerifyScreen.h"

#include "AccountRequests.h"
#include "EditAccountCompleteScreen.h"
#include "services/api/UserSession.h"
#include "utils/AppLocalization.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/PageLife.h"
#include "utils/navigation/TambrixNavigator.h"
#include "widgets/PageScaffold.h"
#include "widgets/account/VerifyAccountWidget.h"

#include <QPointer>
#include <QVBoxLayout>

// The type is copied into the member first; the body then moves the strings out of options, which
// must not be read again afterwards.
EditAccountVerifyScreen::EditAccountVerifyScreen(Options options, QWidget* parent) : QWidget(parent), type(options.type)
{
    setObjectName(QStringLiteral("editAccountVerifyScreen"));
    codeForm = new VerifyAccountWidget({ .verificationId = std::move(options.verificationId),
                                         .purpose = EditProfileTypeExtension::verifyType(options.type),
                                         .whenVerified = [this] { return verified(); },
                                         .deletionReason = std::move(options.reason),
                                         .deletionExplanation = std::move(options.comment) });
    auto* frame = new PageScaffold({ .title = AppLocalization::instance().verifyRequestTitle(), .child = codeForm }, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
}

QCoro::Task<> EditAccountVerifyScreen::verified()
{
    QPointer<QWidget> self(this);
    // Copied to a local because it is needed after the pop, when this page and its member may no
    // longer exist.
    const EditProfileType change = type;
    co_await AccountRequests::session().clearUserState();
    // If the page was left during the await, the state is cleared all the same but no completion
    // page appears.
    if (!PageLife::isShown(self))
        co_return;
    QPointer<Navigator> navigator = Navigator::of(parentWidget());
    if (navigator.isNull())
        co_return;
    // The pop comes before the push, so the completion page lies directly on the first page and no
    // step of the change remains beneath it.
    navigator->popToFirst();
    TambrixNavigator::push(navigator.data(), new EditAccountCompleteScreen(change));
}
