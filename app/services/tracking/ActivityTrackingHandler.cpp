/*
 * Keeps the list of open practice sessions and turns them into upload requests when a run, a loop
 * or free play ends. The start methods append to the list, notePlayed writes to its last session,
 * and endActivityTracking uploads the sessions one after the other and starts afresh. All requests
 * pass through upload, which queues a session that could not be sent instead of throwing the send
 * error. The handler can be gone after a co_await, so the code asks its LifeGuard watch before it
 * touches a member again.
 */
#include "ActivityTrackingHandler.h"

#include "services/api/services/ActivityApiService.h"
#include "services/api/services/CourseModelUpdates.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/SyncDatabaseService.h"
#include "utils/Clock.h"

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>

namespace {

Q_LOGGING_CATEGORY(trackingLog, "tambrix.tracking")

void markLoopCompleted(int loopId)
{
    // An error is logged and goes no further, so it cannot keep the caller from dealing with its
    // remaining sessions.
    try
    {
        CoursesDatabaseService::updateChapterPart(loopId);
    }
    catch (const std::exception& error)
    {
        qCWarning(trackingLog) << "could not mark loop" << loopId << "completed:" << error.what();
    }
}

} // namespace

ActivityTrackingHandler::ActivityTrackingHandler(const Clock& clock, TrackingAnalytics* analytics)
    : clock(clock), analytics(analytics)
{
}

qint64 ActivityTrackingHandler::nowSeconds() const
{
    // Cuts to whole seconds, 1999 ms to 1, whereas notePlayed keeps the fraction and stores 1.999.
    return clock.now().toMSecsSinceEpoch() / 1000;
}

// The list and the caller share the session: fields the caller sets afterwards show in the list,
// and a copied pointer keeps the session alive after the list is cleared.
ActivityTrackingHandler::Session ActivityTrackingHandler::openSession(ActivityTracking::Kind kind)
{
    auto session = std::make_shared<ActivityTracking>(kind, nowSeconds());
    openSessions.push_back(session);
    return session;
}

void ActivityTrackingHandler::startFreePlayTracking()
{
    // As free play is opened only into an empty list, it can stand only at the front, which is the
    // one place endFreePlay looks.
    if (openSessions.empty())
        openSession(ActivityTracking::Kind::freePlay);
}

void ActivityTrackingHandler::startSongActivityTracking(TrackingPlayMode mode, int chapterPartId, int totalNotes)
{
    // A run or loop an earlier run left open was never uploaded (a guest's run, which only an account made
    // from its summary sends): kept, it would go to the server with this run's hits, under its own part.
    std::erase_if(openSessions, [](const Session& open) { return open->kind != ActivityTracking::Kind::freePlay; });
    // At most the free-play session is left now, so the song session is the last one and takes the
    // notes that follow.
    Session session = openSession(ActivityTracking::Kind::song);
    session->mode = mode;
    session->chapterPartId = chapterPartId;
    session->totalNotes = totalNotes;
}

void ActivityTrackingHandler::notePlayed(int note, std::optional<int> velocity)
{
    // A note played while nothing is open is dropped.
    if (openSessions.empty())
        return;
    TrackingSessionDataRequest entry;
    entry.note = note;
    entry.time = double(clock.now().toMSecsSinceEpoch()) / 1000.0;
    entry.velocity = velocity;
    openSessions.back()->data.push_back(entry);
}

TrackingSessionDataRequest ActivityTrackingHandler::hitEntry(const NoteHit& hit)
{
    TrackingSessionDataRequest entry;
    entry.note = hit.note;
    entry.time = hit.time;
    entry.velocity = hit.velocity;
    entry.timingAccuracyType = timingAccuracyText(hit.timingAccuracy);
    entry.streak = hit.streak;
    if (hit.midi)
    {
        entry.refNote = hit.midi->note;
        entry.refTime = hit.midi->timestamp;
        entry.refVelocity = hit.midi->velocity;
    }
    // Only perfect counts as 1; the finer judgement travels in timingAccuracyType.
    entry.timingAccuracy = hit.timingAccuracy == TimingAccuracy::perfect ? 1.0 : 0.0;
    entry.dynamicConsistency = hit.dynamicConsistency;
    return entry;
}

void ActivityTrackingHandler::replaceWithHits(ActivityTracking& session, const std::vector<NoteHit>& hits) const
{
    session.data.clear();
    for (const NoteHit& hit : hits)
        session.data.push_back(hitEntry(hit));
}

TrackingSessionRequest ActivityTrackingHandler::loopRequest(const ActivityTracking& session, qint64 endTimestamp)
{
    TrackingSessionRequest request;
    request.startTs = session.startTimestamp;
    request.endTs = endTimestamp;
    request.playMode = trackingPlayModeText(TrackingPlayMode::practiceLoop);
    request.chapterPartId = session.chapterPartId;
    request.chapterPartLoopId = session.loopId;
    // Three cases: true sends 1, false sends 0, and an undecided loop leaves the field alone.
    if (session.completed)
        request.loopCompleted = *session.completed ? 1 : 0;
    request.data = session.data;
    return request;
}

QCoro::Task<std::vector<TrackingSessionResponse>> ActivityTrackingHandler::upload(TrackingSessionRequest request, QString device)
{
    // Made before the request is moved away, because the offline queue needs the body after a
    // failed send.
    const nlohmann::ordered_json body = request.toJson();
    const LifeGuard::Watch alive = life.watch();
    // Read now: when the server ends the session on the way, the user is gone by the time the upload fails.
    const std::optional<QString> owner = SyncDatabaseService::currentOwner();
    try
    {
        co_return co_await ActivityApiService::sendTrackingSession(std::move(request), std::move(device), analytics);
    }
    catch (const std::exception& error)
    {
        // Whatever went wrong (no network, a server error, an answer that is not one), the session is the
        // learner's record: it waits in the offline queue for the server, and the run goes on.
        qCWarning(trackingLog) << "a practice session's upload failed, kept for later:" << error.what();
    }
    // Works on locals and static calls only, so the session is queued even if the handler has gone
    // meanwhile. Only the listener, a member, needs the watch.
    SyncDatabaseService::insertError(ActivityApiService::trackingSessionPath, QStringLiteral("POST"), body,
        FailedRequestType::uploadPracticeSession, owner);
    if (alive && sessionKept)
        sessionKept();
    co_return {};
}

QCoro::Task<> ActivityTrackingHandler::uploadDetached(TrackingSessionRequest request, QString device)
{
    // Request and device are taken by value, since this coroutine can outlive the caller's
    // variables.
    co_await upload(std::move(request), std::move(device));
}

void ActivityTrackingHandler::startLoopActivityTracking(Hits hits, const ConnectedSensors& sensors, const ChapterLoop& loop)
{
    Session appended = openSession(ActivityTracking::Kind::loop);
    appended->chapterPartId = loop.partId;
    appended->loopId = loop.id;
    if (!hits)
        return;

    std::vector<Session> finished;
    // Collected first, because erasing inside this loop would invalidate its iterators. An unset
    // completed does not equal true, so undecided loops stay open along with the failed ones.
    for (const Session& session : openSessions)
        if (session != appended && session->kind == ActivityTracking::Kind::loop && session->completed == true)
            finished.push_back(session);
    for (const Session& session : finished)
    {
        replaceWithHits(*session, *hits);
        uploadDetached(loopRequest(*session, nowSeconds()), sensors.deviceText());
        markLoopCompleted(session->loopId);
        std::erase(openSessions, session);
    }
}

QCoro::Task<std::vector<TrackingSessionResponse>> ActivityTrackingHandler::endFreePlay(ConnectedSensors sensors)
{
    // With a song or loop at the front the list is left as it is.
    if (openSessions.empty() || openSessions.front()->kind != ActivityTracking::Kind::freePlay)
        co_return {};
    const Session freePlay = openSessions.front();
    // Without notes there is nothing to upload. A first note at 100.8 moves the start to 100, so
    // the start never lies after the note.
    if (!freePlay->data.empty())
    {
        // A free-play session starts at its first note, not when it was opened.
        if (const auto first = freePlay->data.front().time)
            freePlay->startTimestamp = qint64(std::floor(*first));
        TrackingSessionRequest request;
        request.startTs = freePlay->startTimestamp;
        request.endTs = nowSeconds();
        request.playMode = trackingPlayModeText(TrackingPlayMode::freePlay);
        request.data = freePlay->data;
        QString device = sensors.deviceText();
        const LifeGuard::Watch alive = life.watch();
        // The server's answer is not passed on: free play returns an empty result either way.
        co_await upload(std::move(request), std::move(device));
        if (!alive)
            co_return {};
    }
    // Drops the sessions behind the free-play one too and opens no new one, so notes are ignored
    // until a start method is called.
    openSessions.clear();
    co_return {};
}

QCoro::Task<std::vector<TrackingSessionResponse>> ActivityTrackingHandler::endActivityTracking(Hits hits,
    ConnectedSensors sensors, CourseModelUpdates* model, std::optional<ChapterLevel> level, std::optional<Chapter> chapter)
{
    if (!hits)
        co_return co_await endFreePlay(sensors);

    std::vector<TrackingSessionResponse> results;
    const LifeGuard::Watch alive = life.watch();
    // Without a model the handler's watch merely fills the variable; the null test at the end
    // still decides.
    const LifeGuard::Watch modelAlive = model != nullptr ? model->watch() : alive;
    // A copy, since notes and starts can change the list while an upload is awaited.
    const std::vector<Session> sessions = openSessions;
    for (const Session& session : sessions)
    {
        // Not uploaded here: its notes go when the list is cleared at the end.
        if (session->kind == ActivityTracking::Kind::freePlay)
            continue;

        if (session->kind == ActivityTracking::Kind::loop)
        {
            replaceWithHits(*session, *hits);
            // Named locals: g++ 12 may destroy a temporary argument of a coroutine inside co_await twice.
            TrackingSessionRequest request = loopRequest(*session, nowSeconds());
            QString device = sensors.deviceText();
            const auto answers = co_await upload(std::move(request), std::move(device));
            results.insert(results.end(), answers.begin(), answers.end());
            if (!alive)
                co_return results;
            // Also reached when the upload was queued, as upload returns normally then.
            if (session->completed == true)
                markLoopCompleted(session->loopId);
            continue;
        }

        // A tutorial run counts every played note as perfect and leaves out the misplayed ones.
        session->data.clear();
        const bool tutorial = session->mode == TrackingPlayMode::tutorial;
        for (NoteHit& hit : *hits)
        {
            if (tutorial)
            {
                if (hit.timingAccuracy == TimingAccuracy::misplayed)
                    continue;
                hit.timingAccuracy = TimingAccuracy::perfect;
                hit.dynamicConsistency = 1.0;
            }
            session->data.push_back(hitEntry(hit));
        }
        // The server is told of a performance; the tutorial mode served only to adjust the hits
        // above.
        if (tutorial)
            session->mode = TrackingPlayMode::performance;

        // 0 means that the caller knew no part. It is looked up in the database by chapter and
        // level, after an attempt to refresh the chapter; if none is found, the session is sent
        // with 0.
        if (session->chapterPartId == 0 && chapter && level && chapter->courseId)
        {
            try
            {
                co_await CoursesApiService::getChapter(*chapter->courseId, chapter->id);
            }
            catch (const std::exception& error)
            {
                // The stored chapter still knows its levels: the session is not lost for a fresh copy.
                qCWarning(trackingLog) << "the run's chapter was not refreshed:" << error.what();
            }
            if (!alive)
                co_return results;
            if (const auto difficulty = CoursesDatabaseService::getChapterDifficulty(chapter->id, *level))
                session->chapterPartId = difficulty->id;
        }

        // Counts run over all hits, not over the session's entries. Hits with dynamics 1.0, 0.5, 0
        // and none count as two.
        int feet = 0;
        int hands = 0;
        for (const NoteHit& hit : *hits)
        {
            if (!hit.dynamicConsistency || *hit.dynamicConsistency == 0)
                continue;
            ++(hit.isFootNote() ? feet : hands);
        }
        session->totalNotesFeet = feet;
        session->totalNotesHands = hands;

        TrackingSessionRequest request;
        request.startTs = session->startTimestamp;
        request.endTs = nowSeconds();
        request.playMode = trackingPlayModeText(session->mode);
        request.chapterPartId = session->chapterPartId;
        request.totalNotes = session->totalNotes;
        request.totalNotesHands = hands;
        request.totalNotesFeet = feet;
        request.data = session->data;
        QString device = sensors.deviceText();
        const auto answers = co_await upload(std::move(request), std::move(device));
        results.insert(results.end(), answers.begin(), answers.end());
        if (!alive)
            co_return results;
    }

    // Cleared first, because startFreePlayTracking does nothing while a session is open.
    openSessions.clear();
    startFreePlayTracking();
    // The model can go away independently of the handler, hence its own watch.
    if (model != nullptr && modelAlive)
        model->notifyListeners();
    co_return results;
}
