#pragma once

#include "models/requests/ClassroomInviteRequest.h"
#include "models/requests/HomeworkNoteRequest.h"
#include "models/requests/HomeworkRequest.h"
#include "models/responses/ClassroomNoteResponse.h"
#include "models/responses/HomeworkResponse.h"
#include "models/responses/ShortStudentEnrollmentResponse.h"

#include <QCoroTask>

#include <functional>
#include <vector>

// The classroom service's operations as replaceable functions, so the classroom models can be driven by a
// recording fake; an empty member is the real service's.
struct ClassroomCalls
{
    std::function<QCoro::Task<std::vector<ShortStudentEnrollmentResponse>>()> getClassroom;
    std::function<QCoro::Task<ShortStudentEnrollmentResponse>(ClassroomInviteRequest)> inviteStudent;
    std::function<QCoro::Task<>(QString enrollmentId)> removeEnrollment;
    std::function<QCoro::Task<>()> acceptInvitation;
    std::function<QCoro::Task<>()> declineInvitation;
    std::function<QCoro::Task<std::vector<HomeworkResponse>>()> getOwnHomework;
    std::function<QCoro::Task<std::vector<HomeworkResponse>>(QString enrollmentId)> getAllHomework;
    std::function<QCoro::Task<HomeworkResponse>(QString enrollmentId)> createHomework;
    std::function<QCoro::Task<>(QString enrollmentId, HomeworkRequest)> updateHomework;
    std::function<QCoro::Task<>(QString enrollmentId, qint64 homeworkId)> archiveHomework;
    std::function<QCoro::Task<>(QString enrollmentId, qint64 homeworkId)> removeHomework;
    std::function<QCoro::Task<QString>(QString enrollmentId, HomeworkNoteRequest)> postNote;
    std::function<QCoro::Task<ClassroomNoteResponse>(QString enrollmentId, HomeworkNoteRequest)> postReply;
    std::function<QCoro::Task<>(QString enrollmentId, QString noteId)> removeReply;

    static ClassroomCalls server();
    // These calls with every empty member taken from the real service.
    ClassroomCalls orServer() const;
};
