/*
 * Shows a classroom invitation and sends the user's answer through ProfileCardHooks. Accept goes
 * straight to answer(); Decline goes through askToDecline(), whose dialog calls answer() on
 * confirmation. Both run as coroutines that may outlast the card, so they hold it by guarded
 * pointer. The callback runs once the answer has finished or failed.
 */
#include "ProfileInvitedCard.h"

#include "ProfileCardFrame.h"
#include "ProfileCardHooks.h"
#include "utils/styles/Theme.h"
#include "widgets/elements/TambrixButton.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

ProfileInvitedCard::ProfileInvitedCard(const QString& teacherName, std::function<void()> answered, QWidget* parent)
    : QWidget(parent), card(new ProfileCardFrame(this)), text(new QLabel(card)), onAnswered(std::move(answered))
{
    setObjectName(QStringLiteral("profileInvitedCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    card->setTitle(QStringLiteral("Classroom Invitation"));
    text->setObjectName(QStringLiteral("invitationText"));
    // The teacher's name becomes part of this text; as plain text, markup characters in it are
    // shown as typed.
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    text->setFont(Theme::text(Theme::TextRole::bodyMedium).font());
    text->setText(QStringLiteral("You have been invited by your teacher ") + teacherName + QLatin1Char('.'));
    card->content()->addWidget(text);
    card->content()->addSpacing(12);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(16);
    accept = new TambrixButton({ .style = TambrixButtonStyle::primary, .size = TambrixButtonSize::small,
                                   .title = QStringLiteral("Accept"), .onPressed = [this] { answer(true); } },
                               card);
    accept->setObjectName(QStringLiteral("acceptInvitation"));
    decline = new TambrixButton({ .style = TambrixButtonStyle::secondary, .size = TambrixButtonSize::small,
                                    .title = QStringLiteral("Decline"), .onPressed = [this] { askToDecline(); } },
                                card);
    decline->setObjectName(QStringLiteral("declineInvitation"));
    // Equal stretch factors share the spare width evenly between the two buttons.
    buttons->addWidget(accept, 1);
    buttons->addWidget(decline, 1);
    card->content()->addLayout(buttons);
}

QString ProfileInvitedCard::description() const
{
    return text->text();
}

void ProfileInvitedCard::answer(bool accepted)
{
    [](QPointer<ProfileInvitedCard> self, bool accepted) -> QCoro::Task<> {
        // Copied before the wait, because the card may be destroyed meanwhile. Nothing after the
        // wait touches the card, so the callback still runs then.
        std::function<void()> answered = self->onAnswered;
        try
        {
            // An unset hook throws std::bad_function_call when called, which ends in the handler
            // below like a failed request.
            ProfileCardHooks& hooks = ProfileCardHooks::shared();
            if (accepted)
                co_await hooks.acceptInvite();
            else
                co_await hooks.declineInvite();
        }
        catch (const std::exception& error)
        {
            // Not shown: the reloaded profile tells what the server made of it.
            qDebug() << "Classroom invitation answer failed:" << error.what();
        }
        if (answered)
            answered();
    }(this, accepted);
}

void ProfileInvitedCard::askToDecline()
{
    [](QPointer<ProfileInvitedCard> self) -> QCoro::Task<> {
        // The dialog may outlive the card; a confirmation that comes too late then sends nothing.
        std::function<void()> onDecline = [self] {
            if (self)
                self->answer(false);
        };
        // Closing the dialog without confirming leaves the invitation unanswered, and onAnswered
        // does not run.
        co_await ProfileCardHooks::shared().confirmDecline(self, std::move(onDecline));
    }(this);
}
