// The classroom service end to end against the double: the teacher's side, the student's and the invited
// user's.
#include "ApiTestFixture.h"

#include "models/responses/ErrorResponse.h"
#include "services/api/services/ClassroomApiService.h"
#include "services/api/services/SecurityApiService.h"
#include "utils/JsonFormatError.h"

using Json = nlohmann::ordered_json;

class ClassroomTest : public ApiTestFixture
{
protected:
    // Runs a call that is expected to fail and returns the state of its ErrorResponse. Exceptions
    // of other types pass through and fail the test.
    template <typename T>
    FormValidationState failureState(QCoro::Task<T> task)
    {
        try
        {
            run(std::move(task));
        }
        catch (const ErrorResponse& error)
        {
            // An error without a state also reads as formMissingFields, so that value cannot tell
            // a real missing-fields answer from an error that had no state.
            return error.state().value_or(FormValidationState::formMissingFields);
        }
        ADD_FAILURE() << "the call did not fail";
        return FormValidationState::formMissingFields;
    }
};

TEST_F(ClassroomTest, TheTeacherSeesEnrolmentsInvitesAndRemoves)
{
    signIn();
    const auto students = run(ClassroomApiService::getClassroom());
    // The seeded class has one enrolled student and one open invitation, in that order; the checks
    // below rely on it.
    ASSERT_EQ(students.size(), 2u);
    EXPECT_EQ(students[0].fullName, "Sam Student");
    EXPECT_TRUE(students[0].enrollmentDate.has_value());
    EXPECT_FALSE(students[1].lastSeen.has_value()) << "an open invitation has no dates";

    const auto invited = run(ClassroomApiService::inviteStudent(ClassroomInviteRequest { "Rex Rookie", "rex@tambrix.example" }));
    EXPECT_EQ(invited.fullName, "Rex Rookie");
    // Repeating the same invitation must be refused while the first one stands.
    EXPECT_EQ(failureState(ClassroomApiService::inviteStudent(ClassroomInviteRequest { "Rex Rookie", "rex@tambrix.example" })),
        FormValidationState::studentAlreadyExist);
    run(ClassroomApiService::removeEnrollment(invited.id));
    // Removing the new invitation brings the list back to its two seeded entries.
    EXPECT_EQ(run(ClassroomApiService::getClassroom()).size(), 2u);
    EXPECT_EQ(failureState(ClassroomApiService::getEnrollmentDetails("e-404")), FormValidationState::studentEnrollmentNotFound);

    const auto details = run(ClassroomApiService::getEnrollmentDetails(students[0].id));
    ASSERT_TRUE(details.activeHomework.has_value());
    ASSERT_EQ(details.activeHomework->size(), 2u);
    EXPECT_EQ(details.activeHomework->at(0).assignment.songTitle, "Steady Beat");
    // The playing time is returned as a text key with its arguments, not as a finished string, so
    // the check does not depend on a language.
    EXPECT_EQ(details.playingTimeFormatted(), (LocalizedText { "durationTitle", { 1, 30 } }));
}

TEST_F(ClassroomTest, HomeworkIsCreatedFilledArchivedAndRemoved)
{
    signIn();
    const QString enrollment = "e-1";
    const HomeworkResponse created = run(ClassroomApiService::createHomework(enrollment));
    EXPECT_TRUE(created.active);
    EXPECT_TRUE(created.assignments.empty());
    // Fills the empty homework with two assignments and no note. The absent note has to reach the
    // server as JSON null, which the recorded request body shows.
    run(ClassroomApiService::updateHomework(enrollment, HomeworkRequest { created.id, { 102, 201 }, std::nullopt }));
    const Json update = Json::parse(server->requestsTo("PUT", "/classroom/self/enrollments/e-1/homework").at(0)["body"].get<std::string>());
    EXPECT_TRUE(update["noteId"].is_null());

    auto all = run(ClassroomApiService::getAllHomework(enrollment));
    ASSERT_EQ(all.size(), 2u);
    // The new homework is listed first, and the older one behind it is no longer active.
    EXPECT_EQ(all[0].id, created.id);
    ASSERT_EQ(all[0].assignments.size(), 2u);
    EXPECT_EQ(all[0].assignments[1].courseName, "Intermediate Fill Workshop");
    EXPECT_FALSE(all[1].active);

    run(ClassroomApiService::archiveHomework(enrollment, created.id));
    // Archiving keeps the entry and only turns it inactive, whereas the removal below shortens the
    // list from two to one.
    EXPECT_FALSE(run(ClassroomApiService::getAllHomework(enrollment))[0].active);
    run(ClassroomApiService::removeHomework(enrollment, created.id));
    EXPECT_EQ(run(ClassroomApiService::getAllHomework(enrollment)).size(), 1u);
    // A second removal of the same id is reported as missing access, not as a separate "not found"
    // state.
    EXPECT_EQ(failureState(ClassroomApiService::removeHomework(enrollment, created.id)), FormValidationState::noAccessToHomework);

    const auto catalogue = run(ClassroomApiService::getAllAvailableAssignments());
    ASSERT_EQ(catalogue.size(), 5u);
    // Not every chapter offers each difficulty; a missing one must arrive as an empty optional and
    // not as an id of zero.
    EXPECT_FALSE(catalogue[0].chapters[1].challengingId.has_value());
    EXPECT_FALSE(catalogue[1].chapters[0].moderateId.has_value());
}

TEST_F(ClassroomTest, NotesAndNestedRepliesGoBothWays)
{
    signIn();
    const auto homework = run(ClassroomApiService::getAllHomework("e-1"));
    ASSERT_TRUE(homework[0].note.has_value());
    // This refers into the homework list, which therefore has to stay alive and unchanged while
    // the note is used.
    const ClassroomNoteResponse& note = *homework[0].note;
    ASSERT_EQ(note.childrenNotes.size(), 1u);
    // The seeded thread is three levels deep: the note, a reply, and a reply to that reply, which
    // has no children.
    ASSERT_EQ(note.childrenNotes[0]->childrenNotes.size(), 1u) << "replies nest";
    EXPECT_TRUE(note.childrenNotes[0]->childrenNotes[0]->childrenNotes.empty());

    // The new note is attached to the homework by its id; further down, the student reads this
    // same text from their own homework.
    const QString noteId = run(ClassroomApiService::postNote("e-1", HomeworkNoteRequest { "Count out loud.", homework[0].id }));
    EXPECT_TRUE(noteId.startsWith("note-"));
    const ClassroomNoteResponse teacherReply = run(ClassroomApiService::postReply("e-1", HomeworkNoteRequest { "Well played", homework[0].id }));
    EXPECT_TRUE(teacherReply.teacherNote);

    // Teacher and student share the one process-wide client, so the teacher has to sign out before
    // the student signs in.
    run(SecurityApiService::logoutUser(session));
    signIn("student@tambrix.example");
    const auto own = run(ClassroomApiService::getOwnHomework());
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].note->note, "Count out loud.");
    // The student's calls pass "0" where the teacher's pass the enrolment id. The author's role
    // comes back in teacherNote, which is false here and true for the teacher's reply.
    const ClassroomNoteResponse studentReply = run(ClassroomApiService::postReply("0", HomeworkNoteRequest { "Thanks!", own[0].id }));
    EXPECT_FALSE(studentReply.teacherNote);
    EXPECT_EQ(studentReply.name, "Sam Student");
    run(ClassroomApiService::removeReply("0", studentReply.id));
    EXPECT_EQ(failureState(ClassroomApiService::removeReply("0", studentReply.id)), FormValidationState::noteNotFound);
    EXPECT_EQ(failureState([]() -> QCoro::Task<> { co_await ClassroomApiService::getClassroom(); }()), FormValidationState::userIsNotATeacher);

    // The answer has status 200 but lacks the note's other fields. That must surface as a
    // JsonFormatError, since the server itself reported no error.
    server->armFault({ { "path", "/classroom/self/enrollments/0/notes" }, { "kind", "malformed" }, { "status", 200 }, { "body", R"({"id":"n"})" } });
    EXPECT_THROW(run(ClassroomApiService::postNote("0", HomeworkNoteRequest { "x", own[0].id })), JsonFormatError);
}

TEST_F(ClassroomTest, TheInvitedUserAcceptsOrDeclines)
{
    signIn("invited@tambrix.example");
    run(ClassroomApiService::acceptInvitation());
    // Once accepted, the invitation is settled: accepting again and declining both fail with the
    // same state.
    EXPECT_EQ(failureState(ClassroomApiService::acceptInvitation()), FormValidationState::studentAlreadyAcceptedInvitation);
    EXPECT_EQ(failureState(ClassroomApiService::declineInvitation()), FormValidationState::studentAlreadyAcceptedInvitation);
    // A newly enrolled student gets an empty homework list, not an error.
    EXPECT_TRUE(run(ClassroomApiService::getOwnHomework()).empty());

    run(SecurityApiService::logoutUser(session));
    signIn("drummer3@tambrix.example");
    // This user has no invitation to decline, which gives a different state from one that was
    // already accepted.
    EXPECT_EQ(failureState(ClassroomApiService::declineInvitation()), FormValidationState::studentEnrollmentNotFound);
}
