/*
 * Hands a tap on the card to the shared card hooks, which fetch, open and afterwards reset the
 * homework in one coroutine.
 */
#include "ProfileStudentCard.h"

#include "ProfileCardFrame.h"
#include "ProfileCardHooks.h"

#include <QPointer>
#include <QVBoxLayout>

ProfileStudentCard::ProfileStudentCard(QWidget* parent) : QWidget(parent), card(new ProfileCardFrame(this))
{
    setObjectName(QStringLiteral("profileStudentCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    card->setTitle(QStringLiteral("Homework"));
    card->setOnTap([this] { open(); });
}

void ProfileStudentCard::open()
{
    // The lambda captures nothing: its closure dies with this statement, while the parameter lives
    // in the coroutine's frame until the end.
    [](QPointer<ProfileStudentCard> self) -> QCoro::Task<> {
        ProfileCardHooks& hooks = ProfileCardHooks::shared();
        hooks.fetchOwnHomework();
        co_await hooks.openOwnHomework(self);
        ProfileCardHooks::shared().resetHomework();
    }(this);
}
