/*
 * Answers the classroom calls from memory: each call writes its request into the journal, waits at
 * a gate the test can hold, and then returns what the test has put into the fake. All calls but
 * updateHomework share one answer step, which waits on heldAnswers and then throws the failure if
 * one is set; updateHomework waits on heldPuts instead. The returned calls capture the fake by
 * pointer, so it must outlive them and must not move.
 */
#include "FakeClassroom.h"

#include <QTimeZone>

// The chapter id comes from integer division, so part 101 lands in chapter 10 and parts 1 to 9 in
// chapter 0. Course, chapter number and difficulty are the same for every part unless the caller
// changes them.
HomeworkAssignmentResponse assignmentOf(qint64 partId)
{
    HomeworkAssignmentResponse assignment;
    assignment.chapterPartId = partId;
    assignment.courseId = 1;
    assignment.chapterId = partId / 10;
    assignment.songTitle = QStringLiteral("Song %1").arg(partId);
    assignment.courseName = QStringLiteral("Course");
    assignment.chapterLevel = 1;
    assignment.difficulty = QStringLiteral("Beginner");
    return assignment;
}

// Every homework gets the same creation time, so a test that depends on newest-first order has to
// set createdAt itself.
HomeworkResponse homeworkOf(qint64 id, bool active, std::vector<qint64> partIds)
{
    HomeworkResponse homework;
    homework.id = id;
    homework.active = active;
    homework.createdAt = QDateTime(QDate(2026, 1, 1), QTime(10, 0), QTimeZone::utc());
    for (qint64 part : partIds)
        homework.assignments.push_back(assignmentOf(part));
    return homework;
}

ClassroomCalls FakeClassroom::calls()
{
    ClassroomCalls calls;
    // Arguments go into the journal before the coroutine waits, so nothing temporary is handed to it.
    auto answer = [this]() -> QCoro::Task<> {
        // The failure is looked at after the wait, so a test can still set it while a call is
        // held. Throwing copies it and leaves it set, so later calls fail too until the test
        // resets it.
        co_await heldAnswers.pass();
        if (failure)
            throw *failure;
    };
    calls.getClassroom = [this, answer]() -> QCoro::Task<std::vector<ShortStudentEnrollmentResponse>> {
        journal.push_back("GET /classroom/self/enrollments");
        co_await answer();
        co_return classroom;
    };
    // The answer has an id made from the name ("Tara" gives "e-Tara") and no enrolment date, which
    // marks an open invitation. It is not added to the classroom list, so a later getClassroom
    // does not contain it unless the test adds it.
    calls.inviteStudent = [this, answer](ClassroomInviteRequest request) -> QCoro::Task<ShortStudentEnrollmentResponse> {
        journal.push_back("POST /classroom/self/invite " + request.name);
        co_await answer();
        ShortStudentEnrollmentResponse invited;
        invited.id = "e-" + request.name;
        invited.fullName = request.name;
        co_return invited;
    };
    calls.removeEnrollment = [this, answer](QString id) -> QCoro::Task<> {
        journal.push_back("DELETE /classroom/self/enrollments/" + id);
        co_await answer();
    };
    calls.acceptInvitation = [this, answer]() -> QCoro::Task<> {
        journal.push_back("POST /classroom/self/invitations/accept");
        co_await answer();
    };
    calls.declineInvitation = [this, answer]() -> QCoro::Task<> {
        journal.push_back("DELETE /classroom/self/invitations/decline");
        co_await answer();
    };
    calls.getOwnHomework = [this, answer]() -> QCoro::Task<std::vector<HomeworkResponse>> {
        journal.push_back("GET /classroom/self/homework");
        co_await answer();
        co_return homework;
    };
    // The enrolment id reaches only the journal: every student, and getOwnHomework too, gets the
    // same homework list.
    calls.getAllHomework = [this, answer](QString id) -> QCoro::Task<std::vector<HomeworkResponse>> {
        journal.push_back("GET /classroom/self/enrollments/" + id + "/homework");
        co_await answer();
        co_return homework;
    };
    // Ids count up from nextHomeworkId and are taken after the wait, so they follow the order in
    // which calls are answered. The new homework is not stored in the list.
    calls.createHomework = [this, answer](QString id) -> QCoro::Task<HomeworkResponse> {
        journal.push_back("POST /classroom/self/enrollments/" + id + "/homework");
        co_await answer();
        co_return homeworkOf(nextHomeworkId++, true);
    };
    // The journal shows a request as soon as it is sent, while puts grows only once heldPuts lets
    // it through; comparing the two tells sent from finished updates. This call ignores
    // heldAnswers and failure.
    calls.updateHomework = [this](QString id, HomeworkRequest request) -> QCoro::Task<> {
        journal.push_back("PUT /classroom/self/enrollments/" + id + "/homework");
        co_await heldPuts.pass();
        puts.push_back(Put { id, request });
    };
    calls.archiveHomework = [this, answer](QString id, qint64 homeworkId) -> QCoro::Task<> {
        journal.push_back(QStringLiteral("DELETE /classroom/self/enrollments/%1/homework/%2/archive").arg(id).arg(homeworkId));
        co_await answer();
    };
    calls.removeHomework = [this, answer](QString id, qint64 homeworkId) -> QCoro::Task<> {
        journal.push_back(QStringLiteral("DELETE /classroom/self/enrollments/%1/homework/%2/remove").arg(id).arg(homeworkId));
        co_await answer();
    };
    // The body is recorded before the wait, like the journal entry, so a test can inspect it while
    // the answer is held or after it has failed.
    calls.postNote = [this, answer](QString id, HomeworkNoteRequest request) -> QCoro::Task<QString> {
        noteBodies.push_back(request);
        journal.push_back("POST /classroom/self/enrollments/" + id + "/notes");
        co_await answer();
        co_return noteId;
    };
    calls.postReply = [this, answer](QString id, HomeworkNoteRequest request) -> QCoro::Task<ClassroomNoteResponse> {
        noteBodies.push_back(request);
        journal.push_back("POST /classroom/self/enrollments/" + id + "/replies");
        co_await answer();
        co_return replyAnswer;
    };
    calls.removeReply = [this, answer](QString id, QString noteId) -> QCoro::Task<> {
        journal.push_back("DELETE /classroom/self/enrollments/" + id + "/notes/" + noteId);
        co_await answer();
    };
    return calls;
}
