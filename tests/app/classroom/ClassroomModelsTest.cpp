// The classroom and homework models against a recording fake of the classroom service.
#include "FakeClassroom.h"

#include "models/provider/ClassroomModel.h"
#include "models/provider/HomeworkModel.h"
#include "utils/Clock.h"

#include "EventLoopWait.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using tambrix::test::runMainLoopUntil;

namespace {

// Drives a coroutine to its end from plain test code. An outer coroutine awaits the task and notes
// its end, or a std::exception, in two local flags while the main loop runs. A failure is thrown
// again as runtime_error outside the coroutine, so EXPECT_THROW can check it whatever its first
// type was; a result value is dropped.
template <typename T>
void finish(QCoro::Task<T> task)
{
    bool done = false;
    bool failed = false;
    // Task and flags are passed as parameters, not captured: the closure is a temporary that dies
    // with this statement, while parameters live in the coroutine frame across its suspensions.
    [](QCoro::Task<T> inner, bool& done, bool& failed) -> QCoro::Task<> {
        try
        {
            co_await std::move(inner);
        }
        catch (const std::exception&)
        {
            failed = true;
        }
        done = true;
    }(std::move(task), done, failed);
    ASSERT_TRUE(runMainLoopUntil([&] { return done; }));
    if (failed)
        throw std::runtime_error("the operation failed");
}

// Counts upwards from the first id: range(100, 15) gives 100 to 114. A count of zero or less gives
// an empty list.
std::vector<qint64> range(qint64 from, qint64 count)
{
    std::vector<qint64> ids;
    for (qint64 i = 0; i < count; ++i)
        ids.push_back(from + i);
    return ids;
}

} // namespace

TEST(ClassroomModelTest, FetchInviteAndRemoveChangeTheListOnlyAfterTheServerAnswered)
{
    FakeClassroom server;
    ShortStudentEnrollmentResponse sam;
    sam.id = "e-1";
    sam.fullName = "Sam";
    // The same entry twice, so that one removal by id has two matches: with Rex the list has three
    // entries, and removing e-1 leaves one.
    server.classroom = { sam, sam };
    ClassroomModel model(server.calls());
    QSignalSpy changes(&model, &ClassroomModel::changed);

    finish(model.fetchStudents());
    ASSERT_EQ(model.enrollments().size(), 2u);
    finish(model.inviteStudent(ClassroomInviteRequest { "Rex", "rex@example.org" }));
    ASSERT_EQ(model.enrollments().size(), 3u);
    EXPECT_EQ(model.enrollments().back().fullName, "Rex") << "an invitation is appended";
    finish(model.removeEnrollment("e-1"));
    ASSERT_EQ(model.enrollments().size(), 1u) << "every entry with the id goes";
    EXPECT_EQ(changes.count(), 3);

    // The failure stays set for both calls below, until the reset.
    server.failure = ErrorResponse("student-already-exist");
    EXPECT_THROW(finish(model.inviteStudent(ClassroomInviteRequest { "Rex", "rex@example.org" })), std::runtime_error);
    EXPECT_THROW(finish(model.fetchStudents()), std::runtime_error);
    EXPECT_EQ(model.enrollments().size(), 1u);
    EXPECT_EQ(changes.count(), 3) << "a failure is silent";

    server.failure.reset();
    // Answering an own invitation sends a request but leaves the list alone, so the count of
    // notifications stays at 3.
    finish(model.acceptInvite());
    finish(model.declineInvite());
    EXPECT_EQ(server.journal.back(), "DELETE /classroom/self/invitations/decline");
    EXPECT_EQ(changes.count(), 3);
}

// The model is declared last because it is built from the server's calls and the clock's address;
// members are destroyed in reverse, so both outlive it.
class HomeworkModelTest : public ::testing::Test
{
protected:
    FakeClassroom server;
    ManualClock clock;
    HomeworkModel model { server.calls(), &clock };

    // Leaves the model with homework 7 as the current one, holding the given parts, and with
    // enrolment e-1 as the target of later requests.
    void fetchWithParts(std::vector<qint64> parts)
    {
        server.homework = { homeworkOf(7, true, std::move(parts)) };
        finish(model.fetchHomework("e-1"));
    }
};

TEST_F(HomeworkModelTest, AFetchChoosesTheFirstActiveHomeworkAsTheListsOwnRecord)
{
    // Homework 2 and 3 are both active. The first in list order becomes current, and 3 keeps its
    // active flag.
    server.homework = { homeworkOf(1, false), homeworkOf(2, true, { 11, 12 }), homeworkOf(3, true) };
    QSignalSpy changes(&model, &HomeworkModel::changed);
    finish(model.fetchHomework("e-1"));
    ASSERT_TRUE(model.currentHomework());
    EXPECT_EQ(model.currentHomework()->id, 2);
    EXPECT_EQ(model.currentHomework().get(), model.homeworkList()->at(1).get()) << "the same object";
    EXPECT_EQ(model.assignedPartIds(), (std::vector<qint64> { 11, 12 }));
    EXPECT_TRUE(model.homeworkList()->at(2)->active);
    EXPECT_EQ(changes.count(), 1);

    // The request names only homework 2, yet locally all entries become inactive, 3 included. With
    // none active, the current homework and the part ids become null.
    finish(model.archiveActiveHomework());
    EXPECT_EQ(server.journal.back(), "DELETE /classroom/self/enrollments/e-1/homework/2/archive");
    for (const auto& homework : *model.homeworkList())
        EXPECT_FALSE(homework->active) << homework->id;
    EXPECT_FALSE(model.currentHomework());
    EXPECT_FALSE(model.assignedPartIds());

    model.reset();
    // One notification came from the fetch and one from archiving.
    EXPECT_EQ(changes.count(), 2) << "reset notifies nobody";
    EXPECT_FALSE(model.homeworkList());
    EXPECT_FALSE(model.enrollmentId());
}

TEST_F(HomeworkModelTest, AnAnswerWithoutActiveHomeworkAndAHeldCurrentOne)
{
    server.homework = { homeworkOf(1, false) };
    finish(model.fetchHomework("e-1"));
    EXPECT_FALSE(model.currentHomework());
    EXPECT_FALSE(model.assignedPartIds());
    ASSERT_TRUE(model.homeworkList());

    finish(model.createNewHomework());
    const auto created = model.currentHomework();
    ASSERT_TRUE(created);
    EXPECT_EQ(model.homeworkList()->back(), created);
    // A current homework without parts gives an empty list, which differs from the null given when
    // there is no current homework.
    EXPECT_EQ(model.assignedPartIds(), std::vector<qint64> {});
    server.homework = { homeworkOf(9, true) };
    finish(model.fetchHomework("e-1"));
    EXPECT_EQ(model.currentHomework(), created) << "a later fetch keeps the held one";

    // Removing an archived homework leaves the current one; removing the current one clears it.
    server.homework = { homeworkOf(1, false), homeworkOf(7, true, { 3 }) };
    // Without the reset the model would keep the created homework as current and never choose 7
    // from this answer.
    model.reset();
    finish(model.fetchHomework("e-1"));
    finish(model.removeHomework(model.homeworkList()->at(0)));
    EXPECT_EQ(model.currentHomework()->id, 7);
    finish(model.removeHomework(model.currentHomework()));
    EXPECT_FALSE(model.currentHomework());
    EXPECT_FALSE(model.assignedPartIds());
    EXPECT_TRUE(model.homeworkList()->empty());
}

TEST_F(HomeworkModelTest, TheSixteenthPartIsRefusedAndRemovalSendsTheRest)
{
    // Parts 100 to 114 fill the homework. Part 500 is not among them, so toggling it would add a
    // sixteenth: the call returns false and leaves list, listeners and server untouched.
    fetchWithParts(range(100, 15));
    QSignalSpy changes(&model, &HomeworkModel::changed);
    EXPECT_FALSE(model.toggleAssignmentToActiveHomework(assignmentOf(500)));
    EXPECT_EQ(model.assignedPartIds()->size(), 15u);
    EXPECT_EQ(model.currentHomework()->assignments.size(), 15u);
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(server.puts.empty());

    // Part 104 is already assigned, so this toggle removes it, which the limit does not prevent.
    EXPECT_TRUE(model.toggleAssignmentToActiveHomework(assignmentOf(104)));
    ASSERT_TRUE(runMainLoopUntil([&] { return server.puts.size() == 1; }));
    std::vector<qint64> expected = range(100, 15);
    // 104 is at index 4 of 100 to 114. The request carries the 14 remaining ids in their old
    // order, not just the change.
    expected.erase(expected.begin() + 4);
    EXPECT_EQ(server.puts[0].request.chapterPartIds, expected);
    EXPECT_EQ(server.puts[0].request.homeworkId, 7);
    EXPECT_FALSE(server.puts[0].request.noteId) << "no note: null";
    EXPECT_EQ(model.currentHomework()->assignments.size(), 14u);
    EXPECT_EQ(changes.count(), 1);

    EXPECT_TRUE(model.toggleAssignmentToActiveHomework(assignmentOf(500))) << "room again";
    EXPECT_EQ(model.currentHomework()->assignments.back().chapterPartId, 500);
}

TEST_F(HomeworkModelTest, TogglingWithoutEnrolmentOrCurrentHomeworkDoesNothing)
{
    struct Case
    {
        const char* name;
        bool ownSide;
        bool active;
    };
    // A toggle lacks a target in two ways: the own-side fetch names no enrolment, and an inactive
    // homework is never current. Both return true, so true means "not refused" and does not prove
    // a change.
    for (const Case& c : { Case { "student's own side", true, true }, Case { "no active homework", false, false } })
    {
        HomeworkModel fresh(server.calls(), &clock);
        server.homework = { homeworkOf(7, c.active, { 1 }) };
        finish(c.ownSide ? fresh.fetchOwnHomework() : fresh.fetchHomework("e-1"));
        QSignalSpy changes(&fresh, &HomeworkModel::changed);
        // Taken after the fetch, which writes to the journal itself.
        const size_t before = server.journal.size();
        EXPECT_TRUE(fresh.toggleAssignmentToActiveHomework(assignmentOf(2))) << c.name;
        EXPECT_EQ(changes.count(), 0) << c.name;
        EXPECT_EQ(server.journal.size(), before) << c.name;
    }
    // Nothing was fetched into this model, so creating, archiving and removing must all finish
    // without an exception and without a request.
    HomeworkModel empty(server.calls(), &clock);
    finish(empty.createNewHomework());
    finish(empty.archiveActiveHomework());
    finish(empty.removeHomework(std::make_shared<HomeworkResponse>(homeworkOf(1, true))));
    EXPECT_EQ(server.journal.size(), 2u) << "only the two fetches reached the server";
}

TEST_F(HomeworkModelTest, QuickTogglesLeaveTheLastListOnTheServer)
{
    fetchWithParts({ 1 });
    // Holding the first request open makes the later toggles arrive while it is in flight. The
    // list goes from {1} to {1, 2}, then {1, 2, 3}, and the third toggle removes 1 to leave {2,
    // 3}.
    server.heldPuts.holding = true;
    model.toggleAssignmentToActiveHomework(assignmentOf(2));
    model.toggleAssignmentToActiveHomework(assignmentOf(3));
    model.toggleAssignmentToActiveHomework(assignmentOf(1));
    EXPECT_EQ(std::count(server.journal.begin(), server.journal.end(), "PUT /classroom/self/enrollments/e-1/homework"), 1)
        << "one request in flight";
    server.heldPuts.holding = false;
    server.heldPuts.release();
    ASSERT_TRUE(runMainLoopUntil([&] { return server.puts.size() == 2; }));
    // The extra time lets an unwanted third request show up before the count is checked again.
    tambrix::test::runMainLoopFor(20);
    ASSERT_EQ(server.puts.size(), 2u) << "the middle list is never sent";
    EXPECT_EQ(server.puts[0].request.chapterPartIds, (std::vector<qint64> { 1, 2 }));
    EXPECT_EQ(server.puts[1].request.chapterPartIds, (std::vector<qint64> { 2, 3 }));
}

TEST_F(HomeworkModelTest, NotesAreShownAtOnceAndKeepTheirIdAndReplies)
{
    // A clock set by hand lets the date of the new note be compared exactly.
    clock.set(QDateTime(QDate(2026, 2, 3), QTime(9, 30), QTimeZone::utc()));
    server.homework = { homeworkOf(7, true) };
    auto reply = std::make_shared<ClassroomNoteResponse>();
    reply->id = "r-1";
    server.homework[0].note = ClassroomNoteResponse { "n-1", "Old", "Teacher", clock.now(), true, { reply } };
    finish(model.fetchHomework("e-1"));

    server.heldAnswers.holding = true;
    QSignalSpy changes(&model, &HomeworkModel::changed);
    // A QCoro task starts running when it is called, so the local note is already replaced when
    // this returns, though the answer is held back. Enrolment e-2 differs from the fetched e-1 to
    // show that the argument decides the path.
    auto posting = model.postNote("e-2", 7, "Count out loud.");
    const auto& note = model.currentHomework()->note;
    ASSERT_TRUE(note);
    EXPECT_EQ(note->note, "Count out loud.");
    EXPECT_EQ(note->id, "n-1") << "the previous id until the server answers";
    EXPECT_EQ(note->name, "You");
    ASSERT_EQ(note->childrenNotes.size(), 1u);
    EXPECT_EQ(note->childrenNotes[0], reply);
    EXPECT_EQ(note->noteDate, clock.now());
    EXPECT_EQ(changes.count(), 1);
    server.heldAnswers.holding = false;
    server.heldAnswers.release();
    finish(std::move(posting));
    EXPECT_EQ(model.currentHomework()->note->id, "note-9");
    EXPECT_EQ(server.journal.back(), "POST /classroom/self/enrollments/e-2/notes") << "the caller's enrolment";
    EXPECT_EQ(server.noteBodies.back().homeworkId, 7);

    // Without a current homework nothing changes locally but the note is still sent.
    HomeworkModel empty(server.calls(), &clock);
    finish(empty.postNote("e-1", 3, "x"));
    EXPECT_EQ(server.journal.back(), "POST /classroom/self/enrollments/e-1/notes");
}

TEST_F(HomeworkModelTest, RepliesOnTheStudentsSideUseTheZeroPathAndStayTheirs)
{
    server.homework = { homeworkOf(7, true) };
    server.homework[0].note = ClassroomNoteResponse { "n-1", "Practise", "Teacher", clock.now(), true, {} };
    finish(model.fetchOwnHomework());

    server.failure = ErrorResponse::networkIssue();
    EXPECT_THROW(finish(model.postReply(7, "Thanks!")), std::runtime_error);
    EXPECT_EQ(server.journal.back(), "POST /classroom/self/enrollments/0/replies");
    // A reference to the live list in the current homework, so the second reply appears through it
    // as replies[1].
    const auto& replies = model.currentHomework()->note->childrenNotes;
    ASSERT_EQ(replies.size(), 1u) << "a failed reply stays";
    EXPECT_EQ(replies[0]->id, "");
    EXPECT_FALSE(replies[0]->teacherNote) << "a student's reply is not the teacher's";

    server.failure.reset();
    // The failed reply still holds index 0. The new one lands at index 1, and the server's answer
    // fills in its id and name there.
    server.replyAnswer = ClassroomNoteResponse { "r-5", "Thanks!", "Sam Student", clock.now(), false, {} };
    finish(model.postReply(7, "Thanks!"));
    EXPECT_EQ(replies[1]->id, "r-5") << "the answer completes the shown record";
    EXPECT_EQ(replies[1]->name, "Sam Student");

    finish(model.removeReply("r-5"));
    EXPECT_EQ(server.journal.back(), "DELETE /classroom/self/enrollments/0/notes/r-5");
    EXPECT_EQ(replies.size(), 1u);
    // An id that matches no shown reply removes nothing locally, but the request still goes out.
    finish(model.removeReply("unknown"));
    EXPECT_EQ(server.journal.back(), "DELETE /classroom/self/enrollments/0/notes/unknown");
}

TEST_F(HomeworkModelTest, AReplyWithoutANoteIsStillSent)
{
    // The fetched homework has no note, so there is no local list to hang the reply on; the
    // request must not depend on one.
    fetchWithParts({});
    server.replyAnswer.id = "r-1";
    finish(model.postReply(7, "Hello"));
    EXPECT_EQ(server.journal.back(), "POST /classroom/self/enrollments/e-1/replies");
    EXPECT_FALSE(model.currentHomework()->note);
}
