/*
 * Keeps one student's homework list and current homework in step with the classroom calls. A fetch
 * fills the list and picks the current homework, whose part ids are mirrored in partIds; toggling,
 * notes and replies then work on that record. Without an enrolment, which fetchHomework sets,
 * creating, archiving, removing and toggling do nothing. Coroutines that touch members after a
 * wait hold a QPointer to the model, since it can be destroyed meanwhile.
 */
#include "HomeworkModel.h"

#include "utils/Clock.h"

#include <QDebug>
#include <QPointer>

#include <algorithm>

namespace {

std::vector<qint64> partIdsOf(const HomeworkResponse& homework)
{
    std::vector<qint64> ids;
    for (const HomeworkAssignmentResponse& assignment : homework.assignments)
        ids.push_back(assignment.chapterPartId);
    return ids;
}

} // namespace

HomeworkModel::HomeworkModel(ClassroomCalls given, const Clock* givenClock)
    : calls(given.orServer())
    , clock(givenClock)
{
}

QDateTime HomeworkModel::now() const
{
    return (clock ? *clock : Clock::shared()).now().toLocalTime();
}

QCoro::Task<> HomeworkModel::fetchOwnHomework()
{
    co_await fetchWith(calls.getOwnHomework());
}

QCoro::Task<> HomeworkModel::fetchHomework(QString enrollmentId)
{
    enrollment = enrollmentId;
    co_await fetchWith(calls.getAllHomework(enrollmentId));
}

QCoro::Task<> HomeworkModel::fetchWith(QCoro::Task<std::vector<HomeworkResponse>> request)
{
    QPointer<HomeworkModel> self(this);
    std::vector<HomeworkResponse> answer = co_await std::move(request);
    if (!self)
        co_return;
    std::vector<Homework> fetched;
    for (HomeworkResponse& homework : answer)
        fetched.push_back(std::make_shared<HomeworkResponse>(std::move(homework)));
    // A homework that is already current stays so; only when there is none does the first active
    // entry take its place.
    if (!current)
    {
        const auto active = std::find_if(fetched.begin(), fetched.end(), [](const Homework& homework) { return homework->active; });
        if (active != fetched.end())
            current = *active;
    }
    // Without a current homework partIds holds no value, which makes toggling do nothing; an empty
    // vector would mean a homework without parts.
    partIds = current ? std::optional(partIdsOf(*current)) : std::nullopt;
    list = std::move(fetched);
    emit changed();
}

void HomeworkModel::reset()
{
    // With current cleared, the next fetch chooses the active homework afresh. Part lists under
    // way in sending are not touched.
    current.reset();
    list.reset();
    enrollment.reset();
    partIds.reset();
}

QCoro::Task<> HomeworkModel::createNewHomework()
{
    if (!enrollment)
        co_return;
    QPointer<HomeworkModel> self(this);
    HomeworkResponse created = co_await calls.createHomework(*enrollment);
    if (!self)
        co_return;
    current = std::make_shared<HomeworkResponse>(std::move(created));
    // An empty list rather than no value, so parts can be toggled into the new homework at once.
    partIds = std::vector<qint64> {};
    if (list)
        list->push_back(current);
    emit changed();
}

QCoro::Task<> HomeworkModel::archiveActiveHomework()
{
    if (!current || !enrollment)
        co_return;
    QPointer<HomeworkModel> self(this);
    co_await calls.archiveHomework(*enrollment, current->id);
    if (!self)
        co_return;
    // Every active one: the server keeps one active homework, whatever an older answer said.
    if (list)
        for (const Homework& homework : *list)
            homework->active = false;
    if (current)
        current->active = false;
    current.reset();
    partIds.reset();
    emit changed();
}

QCoro::Task<> HomeworkModel::removeHomework(Homework homework)
{
    if (!enrollment || !homework)
        co_return;
    QPointer<HomeworkModel> self(this);
    const qint64 id = homework->id;
    co_await calls.removeHomework(*enrollment, id);
    if (!self)
        co_return;
    // Matched by id, because a fetch during the wait may have replaced the list's objects.
    if (list)
        std::erase_if(*list, [id](const Homework& entry) { return entry->id == id; });
    if (current && current->id == id)
    {
        current.reset();
        partIds.reset();
    }
    emit changed();
}

bool HomeworkModel::toggleAssignmentToActiveHomework(const HomeworkAssignmentResponse& assignment)
{
    if (!current || !enrollment || !partIds)
        return true;
    const qint64 partId = assignment.chapterPartId;
    const auto held = std::find(partIds->begin(), partIds->end(), partId);
    if (held != partIds->end())
    {
        partIds->erase(held);
        std::erase_if(current->assignments, [partId](const HomeworkAssignmentResponse& entry) { return entry.chapterPartId == partId; });
    }
    else
    {
        // The limit holds for additions only: with 15 parts held a sixteenth is refused, but each
        // of the 15 can still be taken out.
        if (std::ssize(*partIds) >= limit)
            return false;
        partIds->push_back(partId);
        current->assignments.push_back(assignment);
    }
    emit changed();

    HomeworkRequest request;
    request.homeworkId = current->id;
    // The full list goes out, not the single change, so a later request makes up for an earlier
    // one that failed or was skipped.
    request.chapterPartIds = *partIds;
    if (current->note)
        request.noteId = current->note->id;
    sendPartList(*enrollment, std::move(request)); // not waited for
    return true;
}

QCoro::Task<> HomeworkModel::sendPartList(QString enrollmentId, HomeworkRequest request)
{
    const qint64 homeworkId = request.homeworkId;
    PartListSending& state = sending[homeworkId];
    // The first call for a homework becomes its sender and loops; calls made while it waits only
    // leave their list in latest. If lists B and C arrive while A is in flight, C overwrites B,
    // and the server gets A and then C.
    if (state.inFlight)
    {
        state.latest = std::move(request);
        co_return;
    }
    state.inFlight = true;
    QPointer<HomeworkModel> self(this);
    std::optional<HomeworkRequest> next = std::move(request);
    while (next)
    {
        HomeworkRequest outgoing = std::move(*next);
        try
        {
            co_await calls.updateHomework(enrollmentId, std::move(outgoing));
        }
        catch (const std::exception& error)
        {
            // Nobody waits for the part list; the local change stays.
            qDebug() << "Homework parts not sent:" << error.what();
        }
        if (!self)
            co_return;
        PartListSending& after = sending[homeworkId];
        // Taking latest also empties it, so the loop ends once no newer list came in during the
        // last call.
        next = std::exchange(after.latest, std::nullopt);
    }
    // Nothing suspends between finding latest empty and this line, so no list can slip in unsent;
    // the next toggle starts a new sender.
    sending.erase(homeworkId);
}

QCoro::Task<> HomeworkModel::postNote(QString enrollmentId, qint64 homeworkId, QString text)
{
    if (current)
    {
        ClassroomNoteResponse note;
        // A rewritten note keeps its id and the replies under it.
        if (current->note)
        {
            note.id = current->note->id;
            note.childrenNotes = current->note->childrenNotes;
        }
        note.note = text;
        note.noteDate = now();
        note.teacherNote = true;
        note.name = QStringLiteral("You");
        current->note = std::move(note);
    }
    emit changed();

    QPointer<HomeworkModel> self(this);
    HomeworkNoteRequest request;
    request.note = text;
    request.homeworkId = homeworkId;
    const QString noteId = co_await calls.postNote(enrollmentId, std::move(request));
    if (!self)
        co_return;
    if (current && current->note)
        current->note->id = noteId;
    emit changed();
}

QCoro::Task<> HomeworkModel::postReply(qint64 homeworkId, QString text)
{
    // Shared between the note and this coroutine, so the server's answer can be filled in even if
    // the note or the model has gone by then; only the signal needs the model.
    auto reply = std::make_shared<ClassroomNoteResponse>();
    reply->note = text;
    reply->noteDate = now();
    // The author's side, so a student's reply that never reached the server still counts as their own.
    reply->teacherNote = isTeacherView();
    reply->name = QStringLiteral("You");
    if (current && current->note)
        current->note->childrenNotes.push_back(reply);
    emit changed();

    QPointer<HomeworkModel> self(this);
    HomeworkNoteRequest request;
    request.note = text;
    request.homeworkId = homeworkId;
    const ClassroomNoteResponse answer = co_await calls.postReply(notesEnrollment(), std::move(request));
    reply->id = answer.id;
    reply->name = answer.name;
    reply->teacherNote = answer.teacherNote;
    if (self)
        emit changed();
}

QCoro::Task<> HomeworkModel::removeReply(QString noteId)
{
    if (current && current->note)
        std::erase_if(current->note->childrenNotes, [&](const Note& reply) { return reply->id == noteId; });
    emit changed();
    // No member is used after this wait, so no QPointer is needed here.
    co_await calls.removeReply(notesEnrollment(), noteId);
}
