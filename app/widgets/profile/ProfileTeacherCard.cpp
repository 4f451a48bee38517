/*
 * Fills a card frame with two counted rows and turns a tap into a visit to the classroom. Counts
 * come in through the constructor or setCounts and go through one plural helper into the rows,
 * which hold the texts that the value getters read back. The visit is a coroutine that may outlast
 * the card, so it watches the card through a guarded pointer.
 */
#include "ProfileTeacherCard.h"

#include "ProfileCardFrame.h"
#include "ProfileCardHooks.h"
#include "ProfileCardRow.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// The classroom's texts are fixed English on every card of the classroom.
QString counted(std::optional<qint64> count, const QString& one, const QString& many)
{
    // Only exactly 1 takes the singular: 1 gives "1 student", while 0 and an absent count both
    // give "0 students".
    const qint64 value = count.value_or(0);
    return value == 1 ? QStringLiteral("1 ") + one : QString::number(value) + QLatin1Char(' ') + many;
}

} // namespace

ProfileTeacherCard::ProfileTeacherCard(std::optional<qint64> activeStudents, std::optional<qint64> pending,
                                       std::function<void()> onReturned, QWidget* parent)
    : QWidget(parent), card(new ProfileCardFrame(this)), onReturn(std::move(onReturned))
{
    setObjectName(QStringLiteral("profileTeacherCard"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(card);
    card->setTitle(QStringLiteral("Classroom"));
    students = card->addRow(QStringLiteral("assets/images/learn/classroom-students.png"));
    students->setLabel(QStringLiteral("Active Students"));
    invitations = card->addRow(QStringLiteral("assets/images/learn/classroom-invite.png"));
    invitations->setLabel(QStringLiteral("Pending invitations"));
    card->setOnTap([this] { open(); });
    // Comes after both rows are added, since setCounts writes through their pointers.
    setCounts(activeStudents, pending);
}

void ProfileTeacherCard::setCounts(std::optional<qint64> activeStudents, std::optional<qint64> pending)
{
    students->setValue(studentsText(activeStudents));
    invitations->setValue(invitationsText(pending));
}

QString ProfileTeacherCard::studentsText(std::optional<qint64> count)
{
    return counted(count, QStringLiteral("student"), QStringLiteral("students"));
}

QString ProfileTeacherCard::invitationsText(std::optional<qint64> count)
{
    return counted(count, QStringLiteral("invitation"), QStringLiteral("invitations"));
}

QString ProfileTeacherCard::studentsValue() const
{
    return students->value();
}

QString ProfileTeacherCard::invitationsValue() const
{
    return invitations->value();
}

void ProfileTeacherCard::open()
{
    // The card is passed as a parameter, not captured, because the closure is gone once this
    // statement ends and the coroutine goes on.
    [](QPointer<ProfileTeacherCard> self) -> QCoro::Task<> {
        ProfileCardHooks& hooks = ProfileCardHooks::shared();
        hooks.fetchStudents();
        co_await hooks.openClassroom(self);
        // The card may have been destroyed while the classroom was open, and an empty callback
        // would throw when called.
        if (self && self->onReturn)
            self->onReturn();
    }(this);
}
