/*
 * Enrollment list whose operations await the server call first and change the local list and
 * notify only after it has succeeded.
 */
#include "ClassroomModel.h"

#include <QPointer>

#include <algorithm>

ClassroomModel::ClassroomModel(ClassroomCalls given)
    : calls(given.orServer())
{
}

QCoro::Task<> ClassroomModel::fetchStudents()
{
    // The model can be deleted while the call is under way, so the members are touched again only
    // if this pointer is still set.
    QPointer<ClassroomModel> self(this);
    std::vector<ShortStudentEnrollmentResponse> fetched = co_await calls.getClassroom();
    if (!self)
        co_return;
    students = std::move(fetched);
    emit changed();
}

QCoro::Task<> ClassroomModel::inviteStudent(ClassroomInviteRequest request)
{
    QPointer<ClassroomModel> self(this);
    ShortStudentEnrollmentResponse invited = co_await calls.inviteStudent(std::move(request));
    if (!self)
        co_return;
    students.push_back(std::move(invited));
    emit changed();
}

QCoro::Task<> ClassroomModel::removeEnrollment(QString enrollmentId)
{
    QPointer<ClassroomModel> self(this);
    co_await calls.removeEnrollment(enrollmentId);
    if (!self)
        co_return;
    // Removes by id instead of by a position found earlier, since the list may have been replaced
    // during the wait.
    std::erase_if(students, [&](const ShortStudentEnrollmentResponse& entry) { return entry.id == enrollmentId; });
    emit changed();
}

QCoro::Task<> ClassroomModel::acceptInvite()
{
    co_await calls.acceptInvitation();
}

QCoro::Task<> ClassroomModel::declineInvite()
{
    co_await calls.declineInvitation();
}
