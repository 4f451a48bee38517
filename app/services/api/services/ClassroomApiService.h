/*
 * Declares the classroom operations as static coroutines, so no object has to be kept alive while
 * one runs. Arguments are taken by value because a coroutine copies them into its own frame;
 * references could dangle once the caller moves on. Results come through the awaited task, and so
 * do exceptions.
 */
#pragma once

#include "models/requests/ClassroomInviteRequest.h"
#include "models/requests/HomeworkNoteRequest.h"
#include "models/requests/HomeworkRequest.h"
#include "models/responses/ClassroomNoteResponse.h"
#include "models/responses/CourseAssignmentResponse.h"
#include "models/responses/DetailedStudentEnrollmentResponse.h"
#include "models/responses/HomeworkResponse.h"
#include "models/responses/ShortStudentEnrollmentResponse.h"

#include "services/api/HttpRequest.h"

#include <QCoroTask>

#include <vector>

// The classroom on the server, below "/classroom/self": a teacher's enrolments and invitations, the invited
// user's answer, homework with its chapter parts, notes and replies, and the parts a teacher may assign.
class ClassroomApiService
{
public:
    static QCoro::Task<std::vector<ShortStudentEnrollmentResponse>> getClassroom();
    static QCoro::Task<ShortStudentEnrollmentResponse> inviteStudent(ClassroomInviteRequest request);
    // The detailed form of one enrolment; getClassroom and inviteStudent give the short form.
    static QCoro::Task<DetailedStudentEnrollmentResponse> getEnrollmentDetails(QString enrollmentId);
    static QCoro::Task<> removeEnrollment(QString enrollmentId);
    static QCoro::Task<std::vector<HomeworkResponse>> getAllHomework(QString enrollmentId);
    static QCoro::Task<HomeworkResponse> createHomework(QString enrollmentId);
    // Returns nothing, so a caller that needs the server's stored state has to fetch the homework
    // again.
    static QCoro::Task<> updateHomework(QString enrollmentId, HomeworkRequest request);
    static QCoro::Task<> archiveHomework(QString enrollmentId, qint64 homeworkId);
    static QCoro::Task<> removeHomework(QString enrollmentId, qint64 homeworkId);
    // The new note's id.
    static QCoro::Task<QString> postNote(QString enrollmentId, HomeworkNoteRequest request);
    static QCoro::Task<ClassroomNoteResponse> postReply(QString enrollmentId, HomeworkNoteRequest request);
    static QCoro::Task<> removeReply(QString enrollmentId, QString noteId);
    // For the signed-in user's own homework; getAllHomework reads that of one given enrolment.
    static QCoro::Task<std::vector<HomeworkResponse>> getOwnHomework();
    static QCoro::Task<std::vector<CourseAssignmentResponse>> getAllAvailableAssignments();
    static QCoro::Task<> acceptInvitation();
    static QCoro::Task<> declineInvitation();

private:
    // Gives JSON null for an empty body, so a new operation that needs a result must expect null.
    static QCoro::Task<nlohmann::ordered_json> call(HttpRequest request);
};
