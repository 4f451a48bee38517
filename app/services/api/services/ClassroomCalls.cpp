/*
 * Binds the replaceable classroom functions to the real service. server builds a complete set, and
 * orServer fills the gaps of a partly set one from it, so a test can replace only the calls it
 * cares about. A new operation needs a member in the struct, an assignment in server and a check
 * in orServer; if one of the last two is left out, the function can stay empty, and calling it
 * throws std::bad_function_call.
 */
#include "ClassroomCalls.h"

#include "ClassroomApiService.h"

// The lambdas capture nothing, so the set can be copied freely and outlive the place that made it.
// Each one just returns the service's task and is no coroutine itself, so a running call does not
// depend on the lambda.
ClassroomCalls ClassroomCalls::server()
{
    ClassroomCalls calls;
    calls.getClassroom = [] { return ClassroomApiService::getClassroom(); };
    calls.inviteStudent = [](ClassroomInviteRequest request) { return ClassroomApiService::inviteStudent(std::move(request)); };
    calls.removeEnrollment = [](QString id) { return ClassroomApiService::removeEnrollment(std::move(id)); };
    calls.acceptInvitation = [] { return ClassroomApiService::acceptInvitation(); };
    calls.declineInvitation = [] { return ClassroomApiService::declineInvitation(); };
    calls.getOwnHomework = [] { return ClassroomApiService::getOwnHomework(); };
    calls.getAllHomework = [](QString id) { return ClassroomApiService::getAllHomework(std::move(id)); };
    calls.createHomework = [](QString id) { return ClassroomApiService::createHomework(std::move(id)); };
    calls.updateHomework = [](QString id, HomeworkRequest request) {
        return ClassroomApiService::updateHomework(std::move(id), std::move(request));
    };
    calls.archiveHomework = [](QString id, qint64 homeworkId) { return ClassroomApiService::archiveHomework(std::move(id), homeworkId); };
    calls.removeHomework = [](QString id, qint64 homeworkId) { return ClassroomApiService::removeHomework(std::move(id), homeworkId); };
    calls.postNote = [](QString id, HomeworkNoteRequest request) { return ClassroomApiService::postNote(std::move(id), std::move(request)); };
    calls.postReply = [](QString id, HomeworkNoteRequest request) { return ClassroomApiService::postReply(std::move(id), std::move(request)); };
    calls.removeReply = [](QString id, QString noteId) { return ClassroomApiService::removeReply(std::move(id), std::move(noteId)); };
    return calls;
}

// Works on a copy and leaves this object unchanged. With only postNote set, the result keeps that
// postNote and takes the other members from the service; a default-made object gives the same
// calls as server.
ClassroomCalls ClassroomCalls::orServer() const
{
    const ClassroomCalls real = server();
    ClassroomCalls filled = *this;
    // An empty std::function tests false, which is how an unset member is told from a replaced
    // one.
    if (!filled.getClassroom)
        filled.getClassroom = real.getClassroom;
    if (!filled.inviteStudent)
        filled.inviteStudent = real.inviteStudent;
    if (!filled.removeEnrollment)
        filled.removeEnrollment = real.removeEnrollment;
    if (!filled.acceptInvitation)
        filled.acceptInvitation = real.acceptInvitation;
    if (!filled.declineInvitation)
        filled.declineInvitation = real.declineInvitation;
    if (!filled.getOwnHomework)
        filled.getOwnHomework = real.getOwnHomework;
    if (!filled.getAllHomework)
        filled.getAllHomework = real.getAllHomework;
    if (!filled.createHomework)
        filled.createHomework = real.createHomework;
    if (!filled.updateHomework)
        filled.updateHomework = real.updateHomework;
    if (!filled.archiveHomework)
        filled.archiveHomework = real.archiveHomework;
    if (!filled.removeHomework)
        filled.removeHomework = real.removeHomework;
    if (!filled.postNote)
        filled.postNote = real.postNote;
    if (!filled.postReply)
        filled.postReply = real.postReply;
    if (!filled.removeReply)
        filled.removeReply = real.removeReply;
    return filled;
}
