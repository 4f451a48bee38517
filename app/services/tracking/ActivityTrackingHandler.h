#pragma once

#include "ActivityTracking.h"
#include "models/classes/ChapterLoop.h"
#include "models/classes/ConnectedSensors.h"
#include "models/database/Chapter.h"
#include "models/enums/ChapterLevel.h"
#include "models/requests/TrackingSessionRequest.h"
#include "models/responses/TrackingAchievementResponse.h"
#include "models/run/NoteHit.h"
#include "utils/LifeGuard.h"

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Clock;
class CourseModelUpdates;
class TrackingAnalytics;

// Records what the user plays as practice sessions and uploads each finished one. Notes go into the newest
// open session; when a run ends, the run's judged hits take the place of its sessions' recorded notes. One
// handler per process, kept by the notes model.
class ActivityTrackingHandler
{
public:
    using Session = std::shared_ptr<ActivityTracking>;
    // The caller's hit records: the tutorial rule changes them in place, and the caller sees that.
    using Hits = std::shared_ptr<std::vector<NoteHit>>;

    ActivityTrackingHandler(const Clock& clock, TrackingAnalytics* analytics);

    // Only while no session at all is open.
    void startFreePlayTracking();
    void startSongActivityTracking(TrackingPlayMode mode, int chapterPartId, int totalNotes);
    // With hits, also uploads (not awaited) and removes the completed loop sessions.
    void startLoopActivityTracking(Hits hits, const ConnectedSensors& sensors, const ChapterLoop& loop);
    void notePlayed(int note, std::optional<int> velocity);
    // Without hits: uploads a leading free-play session and empties the list. With hits: uploads every song
    // and loop session with them, then opens a new free-play session and tells the model. A session whose
    // upload fails goes to the offline queue (sent when the server answers again) and earns nothing now.
    QCoro::Task<std::vector<TrackingSessionResponse>> endActivityTracking(Hits hits, ConnectedSensors sensors,
        CourseModelUpdates* model, std::optional<ChapterLevel> level, std::optional<Chapter> chapter);

    const std::vector<Session>& sessions() const { return openSessions; }

    // Told each time a session was kept for a later upload, so the learner hears of it.
    void setSessionKeptListener(std::function<void()> listener) { sessionKept = std::move(listener); }

    // One upload entry per hit: the judgement, the matched note and the dynamics.
    static TrackingSessionDataRequest hitEntry(const NoteHit& hit);
    static TrackingSessionRequest loopRequest(const ActivityTracking& session, qint64 endTimestamp);

private:
    qint64 nowSeconds() const;
    Session openSession(ActivityTracking::Kind kind);
    void replaceWithHits(ActivityTracking& session, const std::vector<NoteHit>& hits) const;
    QCoro::Task<std::vector<TrackingSessionResponse>> endFreePlay(ConnectedSensors sensors);
    // The server's answer; on any failure the session is queued offline and the answer is empty.
    QCoro::Task<std::vector<TrackingSessionResponse>> upload(TrackingSessionRequest request, QString device);
    // Started, not awaited.
    QCoro::Task<> uploadDetached(TrackingSessionRequest request, QString device);

    const Clock& clock;
    TrackingAnalytics* analytics;
    std::vector<Session> openSessions;
    std::function<void()> sessionKept;
    // Last, so it is the first to go: an upload that ends after the handler leaves it alone.
    LifeGuard life;
};
