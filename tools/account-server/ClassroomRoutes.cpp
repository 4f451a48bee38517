// The "/classroom/self" endpoints: a teacher's enrolments and invitations, homework, notes and replies,
// the student's own homework and the assignment picker.
#include "AccountServer.h"

#include <variant>

namespace double_server {

namespace {

// The teacher's enrolment named in the path, or the error to answer.
std::variant<DemoState::Enrollment*, Reply> teachersEnrollment(DemoState& state, const Call& call)
{
    // The caller must be a known user, as the pointer is read without a test. The checks run from
    // role to existence to ownership, so a student gets 403 even for an id that does not exist.
    if (!state.userById(call.userId)->teacher)
        return Reply::error(403, "user-is-not-a-teacher");
    DemoState::Enrollment* enrollment = state.enrollment(call.params[0]);
    if (enrollment == nullptr)
        return Reply::error(404, "student-enrollment-not-found");
    if (enrollment->teacherId != call.userId)
        return Reply::error(403, "teacher-is-not-teaching-student");
    // Points at the stored entry, so handlers change the state directly and must not use it once
    // the entry is erased.
    return enrollment;
}

// Searches this enrolment only, so the id of another student's homework counts as not found.
DemoState::Homework* findHomework(DemoState::Enrollment& enrollment, long long id)
{
    for (DemoState::Homework& homework : enrollment.homework)
        if (homework.id == id)
            return &homework;
    return nullptr;
}

// Searches depth first and removes the first match together with all replies nested below it. The
// true result travels up through the recursion and ends the loops of the outer levels.
bool removeNote(std::vector<DemoState::Note>& notes, const std::string& id)
{
    for (auto it = notes.begin(); it != notes.end(); ++it)
    {
        if (it->id == id)
        {
            notes.erase(it);
            // Erasing invalidates the iterator, so the loop must not go on.
            return true;
        }
        if (removeNote(it->children, id))
            return true;
    }
    return false;
}

// Gives -1 for a body that is no object, a missing key or a value that is not an integer, such as
// "7" in quotes. Handlers pass it on to findHomework, so a missing homework id is answered like an
// unknown one.
long long integerField(const Json& body, const char* key)
{
    return body.is_object() && body.contains(key) && body[key].is_number_integer() ? body[key].get<long long>() : -1;
}

// The enrolment a note or reply goes to: the teacher's from the path, or for a student (path "0") the
// student's own.
std::variant<DemoState::Enrollment*, Reply> noteEnrollment(DemoState& state, const Call& call)
{
    // For a teacher the path's id counts and ownership is checked; for a student the path is not
    // read at all and the first enrolment with the student's id is taken.
    if (state.userById(call.userId)->teacher)
        return teachersEnrollment(state, call);
    for (DemoState::Enrollment& enrollment : state.enrollments)
        if (enrollment.studentId == call.userId)
            return &enrollment;
    return Reply::error(403, "no-access-to-notes");
}

} // namespace

// The handlers keep a reference to state, so it must live as long as the router can call them.
void addClassroomRoutes(Router& router, DemoState& state)
{
    // Runs the handler on the teacher's enrolment of the path.
    const auto withEnrollment = [&state](std::function<Reply(Call&, DemoState::Enrollment&)> handler) {
        // The handler is copied into the returned function because the parameter is gone once
        // withEnrollment returns. A handler wrapped this way runs only for the teacher who owns
        // the enrolment and need not check that again.
        return [&state, handler](Call& call) {
            auto found = teachersEnrollment(state, call);
            if (auto* reply = std::get_if<Reply>(&found))
                return *reply;
            return handler(call, *std::get<DemoState::Enrollment*>(found));
        };
    };

    router.add("GET", "/classroom/self/enrollments", true, [&state](Call& call) {
        if (!state.userById(call.userId)->teacher)
            return Reply::error(403, "user-is-not-a-teacher");
        Json list = Json::array();
        for (const DemoState::Enrollment& enrollment : state.enrollments)
            if (enrollment.teacherId == call.userId)
                list.push_back(state.shortEnrollment(enrollment));
        return Reply::json(list);
    });
    router.add("POST", "/classroom/self/invite", true, [&state](Call& call) {
        if (!state.userById(call.userId)->teacher)
            return Reply::error(403, "user-is-not-a-teacher");
        const std::string name = call.text("name");
        const std::string email = call.text("email");
        if (name.empty() || email.empty())
            return Reply::error(400, "form-missing-fields");
        // Compares within this teacher's entries, whether open or accepted, so another teacher can
        // still invite the same address.
        for (const DemoState::Enrollment& enrollment : state.enrollments)
            if (enrollment.teacherId == call.userId && enrollment.email == email)
                return Reply::error(400, "student-already-exist");
        // An address without an account may be invited; only one that belongs to a teacher is
        // refused.
        if (const DemoState::User* invited = state.userByEmail(email); invited != nullptr && invited->teacher)
            return Reply::error(400, "user-is-a-teacher");
        // studentId is not set here: while it is empty the invitation is open, and accepting fills
        // it in.
        DemoState::Enrollment enrollment;
        enrollment.id = state.newId("e-");
        enrollment.teacherId = call.userId;
        enrollment.fullName = name;
        enrollment.email = email;
        state.enrollments.push_back(enrollment);
        return Reply::json(state.shortEnrollment(enrollment));
    });
    router.add("GET", "/classroom/self/enrollments/{}", true, withEnrollment([&state](Call&, DemoState::Enrollment& enrollment) {
        return Reply::json(state.detailedEnrollment(enrollment));
    }));
    router.add("DELETE", "/classroom/self/enrollments/{}", true, withEnrollment([&state](Call&, DemoState::Enrollment& enrollment) {
        // The id is copied because enrollment refers into the list being changed: erase_if may
        // move other entries over it while it is still comparing.
        const std::string id = enrollment.id;
        std::erase_if(state.enrollments, [&](const DemoState::Enrollment& entry) { return entry.id == id; });
        return Reply {};
    }));

    router.add("GET", "/classroom/self/enrollments/{}/homework", true, withEnrollment([&state](Call&, DemoState::Enrollment& enrollment) {
        Json list = Json::array();
        for (const DemoState::Homework& homework : enrollment.homework)
            list.push_back(state.homeworkResponse(homework));
        return Reply::json(list);
    }));
    router.add("POST", "/classroom/self/enrollments/{}/homework", true, withEnrollment([&state](Call&, DemoState::Enrollment& enrollment) {
        // Switches off all earlier homework first, so at most the new one is active afterwards.
        for (DemoState::Homework& homework : enrollment.homework)
            homework.active = false;
        DemoState::Homework homework;
        // The counter holds the last id given out: at 7, the new homework gets 8.
        homework.id = ++state.nextHomeworkId;
        homework.createdAt = DemoState::iso(state.now());
        // Goes to the front, so the lists, which keep this order, show the newest homework first.
        enrollment.homework.insert(enrollment.homework.begin(), homework);
        return Reply::json(state.homeworkResponse(homework));
    }));
    router.add("PUT", "/classroom/self/enrollments/{}/homework", true, withEnrollment([](Call& call, DemoState::Enrollment& enrollment) {
        const Json body = call.json();
        // Must come before the body is searched for the parts: a body that is no object gives the
        // id -1 and normally ends here.
        DemoState::Homework* homework = findHomework(enrollment, integerField(body, "homeworkId"));
        if (homework == nullptr)
            return Reply::error(403, "no-access-to-homework");
        if (!body.contains("chapterPartIds") || !body["chapterPartIds"].is_array())
            return Reply::error(400, "form-missing-fields");
        // The new list replaces the old one, and only after both checks, so a refused request
        // changes nothing. Entries that are not integers are skipped: [101, "x", 104] stores 101
        // and 104, and an empty array leaves the homework without parts.
        homework->partIds.clear();
        for (const Json& id : body["chapterPartIds"])
            if (id.is_number_integer())
                homework->partIds.push_back(id.get<long long>());
        return Reply {};
    }));
    router.add("DELETE", "/classroom/self/enrollments/{}/homework/{}/archive", true, withEnrollment([](Call& call, DemoState::Enrollment& enrollment) {
        // params[0] is the enrolment and params[1] the homework. std::atoll gives 0 for a text
        // that does not start with a number, which is then looked up like any other id.
        DemoState::Homework* homework = findHomework(enrollment, std::atoll(call.params[1].c_str()));
        if (homework == nullptr)
            return Reply::error(403, "no-access-to-homework");
        // Archiving keeps the homework with its parts and note in the list; the remove route below
        // erases it.
        homework->active = false;
        return Reply {};
    }));
    router.add("DELETE", "/classroom/self/enrollments/{}/homework/{}/remove", true, withEnrollment([](Call& call, DemoState::Enrollment& enrollment) {
        const long long id = std::atoll(call.params[1].c_str());
        // Looked up only to tell an unknown id from a removal, as erase_if would quietly do
        // nothing.
        if (findHomework(enrollment, id) == nullptr)
            return Reply::error(403, "no-access-to-homework");
        std::erase_if(enrollment.homework, [id](const DemoState::Homework& homework) { return homework.id == id; });
        return Reply {};
    }));

    router.add("POST", "/classroom/self/enrollments/{}/notes", true, withEnrollment([&state](Call& call, DemoState::Enrollment& enrollment) {
        const Json body = call.json();
        DemoState::Homework* homework = findHomework(enrollment, integerField(body, "homeworkId"));
        if (homework == nullptr)
            return Reply::error(403, "no-access-to-homework");
        // A homework has one note: sending it again changes its text and keeps its id and replies.
        if (homework->note)
        {
            // Author and time also stay those of the first sending.
            homework->note->text = call.text("note");
            return Reply::json(homework->note->id);
        }
        // The true marks the note as a teacher's: withEnrollment lets nobody else in. The reply
        // route puts the author's own role in the same place.
        DemoState::Note note { state.newId("note-"), call.text("note"), state.userById(call.userId)->name,
            DemoState::iso(state.now()), true, {} };
        homework->note = note;
        return Reply::json(note.id);
    }));
    // Goes through noteEnrollment instead of withEnrollment because students reply here too.
    router.add("POST", "/classroom/self/enrollments/{}/replies", true, [&state](Call& call) {
        auto found = noteEnrollment(state, call);
        if (auto* reply = std::get_if<Reply>(&found))
            return *reply;
        DemoState::Enrollment& enrollment = *std::get<DemoState::Enrollment*>(found);
        DemoState::Homework* homework = findHomework(enrollment, integerField(call.json(), "homeworkId"));
        if (homework == nullptr)
            return Reply::error(403, "no-access-to-homework");
        // A reply needs the teacher's note to hang on, so a homework without one is refused.
        if (!homework->note)
            return Reply::error(404, "note-not-found");
        const DemoState::User& author = *state.userById(call.userId);
        DemoState::Note reply { state.newId("note-"), call.text("note"), author.name, DemoState::iso(state.now()), author.teacher, {} };
        // Each reply goes directly below the homework's note, so replies added here stand side by
        // side in the order they were sent.
        homework->note->children.push_back(reply);
        return Reply::json(state.noteResponse(reply));
    });
    router.add("DELETE", "/classroom/self/enrollments/{}/notes/{}", true, [&state](Call& call) {
        auto found = noteEnrollment(state, call);
        if (auto* reply = std::get_if<Reply>(&found))
            return *reply;
        // Tries each homework of the enrolment until one holds the id. The search starts at the
        // note's children, so the id of a homework's own note matches nothing and ends in the 404.
        for (DemoState::Homework& homework : std::get<DemoState::Enrollment*>(found)->homework)
            if (homework.note && removeNote(homework.note->children, call.params[1]))
                return Reply {};
        return Reply::error(404, "note-not-found");
    });

    router.add("GET", "/classroom/self/homework", true, [&state](Call& call) {
        for (const DemoState::Enrollment& enrollment : state.enrollments)
        {
            // An open invitation has an empty studentId and does not match, so an invited user
            // gets the 403 below until they accept. The first match is answered and later ones are
            // not looked at.
            if (enrollment.studentId != call.userId)
                continue;
            Json list = Json::array();
            for (const DemoState::Homework& homework : enrollment.homework)
                list.push_back(state.homeworkResponse(homework));
            return Reply::json(list);
        }
        return Reply::error(403, "user-is-not-a-student");
    });
    router.add("GET", "/classroom/self/assignments", true, [&state](Call& call) {
        if (!state.userById(call.userId)->teacher)
            return Reply::error(403, "user-is-not-a-teacher");
        return Reply::json(state.assignmentCatalogue());
    });

    // The invited user's answer: the open invitation to this user's e-mail address.
    const auto invitation = [&state](const Call& call) -> DemoState::Enrollment* {
        const DemoState::User* user = state.userById(call.userId);
        for (DemoState::Enrollment& enrollment : state.enrollments)
            if (enrollment.email == user->email)
                return &enrollment;
        return nullptr;
    };
    // invitation is captured by copy, as the local function is gone when the handler runs.
    router.add("POST", "/classroom/self/invitations/accept", true, [&state, invitation](Call& call) {
        DemoState::Enrollment* enrollment = invitation(call);
        if (enrollment == nullptr)
            return Reply::error(404, "student-enrollment-not-found");
        if (!enrollment->studentId.empty())
            return Reply::error(400, "student-already-accepted-invitation");
        // Filling in the id closes the invitation and lets the student reach their homework and
        // reply to notes.
        enrollment->studentId = call.userId;
        enrollment->enrollmentDate = DemoState::iso(state.now());
        // Copied from the enrolment date, so both carry the same time stamp.
        enrollment->lastSeen = enrollment->enrollmentDate;
        return Reply {};
    });
    router.add("DELETE", "/classroom/self/invitations/decline", true, [&state, invitation](Call& call) {
        DemoState::Enrollment* enrollment = invitation(call);
        if (enrollment == nullptr)
            return Reply::error(404, "student-enrollment-not-found");
        // Declining works only while the invitation is open; an accepted enrolment is ended by its
        // teacher through the enrolment's DELETE route.
        if (!enrollment->studentId.empty())
            return Reply::error(400, "student-already-accepted-invitation");
        // Copied for the same reason as in that route. With the entry gone, the teacher can invite
        // this address again.
        const std::string id = enrollment->id;
        std::erase_if(state.enrollments, [&](const DemoState::Enrollment& entry) { return entry.id == id; });
        return Reply {};
    });
}

} // namespace double_server
