/*
 * Follows play sessions from the moment tracking starts until their upload reaches the test server
 * or waits in the offline queue. A test opens sessions on the handler, moves a manual clock, and
 * closes them with a list of hits through endWith(); uploads() then parses the bodies the server
 * received. The handler keeps open sessions in a list that these tests inspect, since which
 * session is sent, dropped or left there is much of what they check. The last tests make the
 * upload fail and replay the queue once the server answers again.
 */
#include "CourseApiFixture.h"

#include "services/api/services/ApiFailedRequestSender.h"
#include "services/api/services/CoursesApiService.h"
#include "services/api/services/SyncApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/SyncDatabaseService.h"
#include "services/tracking/ActivityTrackingHandler.h"
#include "utils/Clock.h"

namespace {

using Json = nlohmann::ordered_json;

// The manual clock begins here, so expected timestamps are this value plus an offset: 5 seconds in
// gives 1767225605.
const QDateTime start = QDateTime::fromSecsSinceEpoch(1767225600, QTimeZone::utc());

// Builds one hit. A missed one gets no velocity and no streak; `matched` decides whether it
// carries the reference note, whose time of 1.2 differs from the hit's own 1.25 so the two cannot
// be mixed up unseen.
NoteHit hit(TimingAccuracy accuracy, int note, std::optional<double> dynamics, bool matched = true)
{
    NoteHit entry;
    entry.timingAccuracy = accuracy;
    entry.note = note;
    entry.dynamicConsistency = dynamics;
    entry.time = 1.25;
    entry.velocity = accuracy == TimingAccuracy::missed ? std::nullopt : std::optional<int>(96);
    entry.streak = accuracy == TimingAccuracy::missed ? std::nullopt : std::optional<int>(3);
    if (matched)
        entry.midi = Midi { 7, 1.2, 0.1, note, 100 };
    return entry;
}

// Shared, not copied, so a test that keeps the pointer sees the changes the handler makes to the
// hits.
ActivityTrackingHandler::Hits hits(std::vector<NoteHit> list)
{
    return std::make_shared<std::vector<NoteHit>>(std::move(list));
}

Chapter steadyBeat()
{
    Chapter chapter;
    chapter.id = 11;
    chapter.courseId = 1;
    return chapter;
}

} // namespace

class ActivityTrackingTest : public CourseApiFixture
{
protected:
    void SetUp() override
    {
        CourseApiFixture::SetUp();
        signIn();
        run(CoursesApiService::getCourse(1)); // the course row that its chapters refer to
        // The sign-in and the course request are cleared from the journal, so a test counts just
        // its own requests.
        server->clearJournal();
        manualClock.set(start);
    }

    // Reads the server's journal, so it returns what has arrived so far. An upload still under way
    // is missing from it, which is why the loop test has to wait.
    std::vector<Json> uploads()
    {
        std::vector<Json> bodies;
        for (const Json& entry : server->requestsTo("POST", "/tracking/play-session"))
            bodies.push_back(Json::parse(entry["body"].get<std::string>()));
        return bodies;
    }

    std::vector<TrackingSessionResponse> endWith(ActivityTrackingHandler::Hits list, std::optional<ChapterLevel> level = std::nullopt,
        std::optional<Chapter> chapter = std::nullopt)
    {
        // Runs the closing coroutine to its end, so the upload has succeeded or failed by the time
        // this returns the achievements.
        return run(handler.endActivityTracking(std::move(list), sensors, &model, level, std::move(chapter)));
    }

    // The server answers again and the offline queue is replayed: the uploads it sent.
    std::vector<Json> replayWithTheServerBack()
    {
        // Faults go first, or the replay would fail as well; the journal is emptied so that
        // uploads() returns what the replay sent and not earlier attempts.
        server->clearFaults();
        server->clearJournal();
        ApiFailedRequestSender sender;
        SyncApiService replay { sender };
        run(replay.syncFailedRequests());
        return uploads();
    }

    // Must stay above `handler`: members are built in the order they are declared, and the handler
    // is given this clock when it is built.
    ManualClock manualClock;
    ActivityTrackingHandler handler { manualClock, nullptr };
    ConnectedSensors sensors;
};

TEST_F(ActivityTrackingTest, FreePlayStartsAtItsFirstNoteAndEmptiesTheList)
{
    handler.startFreePlayTracking();
    handler.startFreePlayTracking();
    ASSERT_EQ(handler.sessions().size(), 1u) << "a second free-play session is never opened";
    // The first note comes 5.987 seconds after tracking began. The session then starts at that
    // note, cut down to the whole second 1767225605, while the note's own time keeps its
    // milliseconds.
    manualClock.set(start.addMSecs(5987));
    handler.notePlayed(38, 90);
    handler.notePlayed(36, std::nullopt);
    manualClock.set(start.addSecs(60));

    // Free play collects its notes through notePlayed(), so it is closed without a hit list.
    EXPECT_TRUE(endWith(nullptr).empty());

    const auto bodies = uploads();
    ASSERT_EQ(bodies.size(), 1u);
    const Json& body = bodies[0];
    EXPECT_EQ(body["startTs"], 1767225605);
    EXPECT_EQ(body["endTs"], 1767225660);
    EXPECT_EQ(body["playMode"], "FreePlay");
    // Fields that make sense only for a song or loop are still present in the body, as null.
    for (const char* key : { "chapterPartId", "chapterPartLoopId", "totalNotes", "totalNotesHands", "totalNotesFeet", "sections",
             "loopCompleted" })
        EXPECT_TRUE(body[key].is_null()) << key;
    ASSERT_EQ(body["data"].size(), 2u);
    EXPECT_DOUBLE_EQ(body["data"][0]["time"].get<double>(), 1767225605.987);
    EXPECT_EQ(body["data"][0]["velocity"], 90);
    EXPECT_TRUE(body["data"][1]["velocity"].is_null());
    EXPECT_TRUE(body["data"][1]["timingAccuracyType"].is_null());
    EXPECT_TRUE(handler.sessions().empty());
}

TEST_F(ActivityTrackingTest, ClosingWithoutHitsLeavesRunsAndDropsEmptyFreePlay)
{
    handler.startSongActivityTracking(TrackingPlayMode::performance, 101, 10);
    handler.notePlayed(38, 90);
    EXPECT_TRUE(endWith(nullptr).empty());
    EXPECT_EQ(handler.sessions().size(), 1u) << "a song session first: nothing removed";

    // A second handler, so that no song session stands first in the list. Its free-play session
    // has no notes and is removed without an upload.
    ActivityTrackingHandler fresh(manualClock, nullptr);
    fresh.startFreePlayTracking();
    run(fresh.endActivityTracking(nullptr, sensors, &model, std::nullopt, std::nullopt));
    EXPECT_TRUE(fresh.sessions().empty());
    EXPECT_TRUE(uploads().empty());
}

TEST_F(ActivityTrackingTest, TutorialRunUploadsPlayedHitsAsPerfectPerformance)
{
    // The free-play session is opened first and so stands before the tutorial run; closing with
    // hits has to pass over it.
    handler.startFreePlayTracking();
    handler.startSongActivityTracking(TrackingPlayMode::tutorial, 101, 3);
    // Three kinds of hit: one misplayed without a reference note, one late and one missed. The
    // first is left out of the upload, the other two are sent as perfect.
    auto runHits = hits({ hit(TimingAccuracy::misplayed, 40, std::nullopt, false), hit(TimingAccuracy::late, 38, 0.4),
        hit(TimingAccuracy::missed, 36, std::nullopt) });

    const auto achievements = endWith(runHits);

    const auto bodies = uploads();
    ASSERT_EQ(bodies.size(), 1u) << "the free-play session is skipped";
    const Json& body = bodies[0];
    EXPECT_EQ(body["playMode"], "Performance");
    EXPECT_EQ(body["chapterPartId"], 101);
    // The total is the 3 given when the run started, not the number of entries sent. The missed 36
    // still counts for the feet, although it came in without dynamics.
    EXPECT_EQ(body["totalNotes"], 3);
    EXPECT_EQ(body["totalNotesHands"], 1);
    EXPECT_EQ(body["totalNotesFeet"], 1);
    ASSERT_EQ(body["data"].size(), 2u);
    for (const Json& entry : body["data"])
    {
        EXPECT_EQ(entry["timingAccuracyType"], "Perfect");
        EXPECT_EQ(entry["timingAccuracy"], 1.0);
        EXPECT_EQ(entry["dynamicConsistency"], 1.0);
        EXPECT_EQ(entry.size(), 10u);
    }
    EXPECT_EQ(body["data"][0]["refNote"], 38);
    // 1.2 is the time of the reference note, not the hit's own 1.25.
    EXPECT_DOUBLE_EQ(body["data"][0]["refTime"].get<double>(), 1.2);
    EXPECT_TRUE(body["data"][1]["velocity"].is_null()) << "a miss has no velocity";
    EXPECT_EQ((*runHits)[1].timingAccuracy, TimingAccuracy::perfect) << "the caller's hits are changed";
    EXPECT_EQ((*runHits)[2].timingAccuracy, TimingAccuracy::perfect);
    EXPECT_EQ((*runHits)[0].timingAccuracy, TimingAccuracy::misplayed);

    ASSERT_EQ(achievements.size(), 1u);
    // One achievement in the answer, one notification on the model.
    EXPECT_EQ(model.notifications, 1);
    ASSERT_EQ(handler.sessions().size(), 1u);
    EXPECT_EQ(handler.sessions()[0]->kind, ActivityTracking::Kind::freePlay);
}

TEST_F(ActivityTrackingTest, ARunLeftOpenIsNotSentWithTheNextRunsHits)
{
    // A guest's runs are never closed: one of another chapter, then this one, whose hits an account made from
    // its summary uploads. Only this run reaches the server, once.
    handler.startSongActivityTracking(TrackingPlayMode::performance, 104, 16);
    handler.startLoopActivityTracking(nullptr, sensors, ChapterLoop { 1041, 104, 2, 100, false, {} });
    handler.startSongActivityTracking(TrackingPlayMode::performance, 101, 16);
    // Three runs were started and one is left: starting a run replaces the one still open, across
    // chapters and between songs and loops.
    ASSERT_EQ(handler.sessions().size(), 1u);

    endWith(hits({ hit(TimingAccuracy::perfect, 38, 0.5) }));
    const auto bodies = uploads();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]["chapterPartId"], 101);
}

TEST_F(ActivityTrackingTest, MissingChapterPartIsLookedUpOnlyWithChapterAndLevel)
{
    // A part id of 0 stands for a part not known yet. With both a chapter and a level, the handler
    // asks the server for the chapter and sends the part it finds for the moderate level, 102.
    handler.startSongActivityTracking(TrackingPlayMode::performance, 0, 2);
    endWith(hits({ hit(TimingAccuracy::perfect, 38, 0.0), hit(TimingAccuracy::early, 36, 0.8) }), ChapterLevel::moderate, steadyBeat());
    EXPECT_EQ(server->requestsTo("GET", "/courses/1/chapters/11").size(), 1u);

    // The same unknown part, but without a level: no part can be picked, so the 0 is sent as it
    // is.
    handler.startSongActivityTracking(TrackingPlayMode::practiceSong, 0, 2);
    endWith(hits({ hit(TimingAccuracy::perfect, 38, std::nullopt) }), std::nullopt, steadyBeat());

    const auto bodies = uploads();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["chapterPartId"], 102);
    EXPECT_EQ(bodies[0]["totalNotesFeet"], 1) << "a kick with dynamics 0.8";
    EXPECT_EQ(bodies[0]["totalNotesHands"], 0) << "a snare with dynamics 0 counts nowhere";
    EXPECT_EQ(bodies[0]["data"][0]["timingAccuracy"], 1.0);
    // Timing is uploaded as a number next to its type: the perfect hit gives 1.0 and the early one
    // 0.0.
    EXPECT_EQ(bodies[0]["data"][1]["timingAccuracy"], 0.0);
    EXPECT_EQ(bodies[1]["chapterPartId"], 0);
    EXPECT_EQ(bodies[1]["playMode"], "PracticeSong");
    // A perfect hit without dynamics is not counted either; the counts need dynamics above 0.
    EXPECT_EQ(bodies[1]["totalNotesHands"], 0);
}

TEST_F(ActivityTrackingTest, CompletedLoopUploadsWhenTheNextStartsAndAnOpenOneAtTheEnd)
{
    // Loads the chapter beforehand, because the test later reads its loop's tag row from the local
    // database.
    run(CoursesApiService::getChapter(1, 11));
    const ChapterLoop first { 1011, 101, 2, 100, false, {} };
    const ChapterLoop second { 1012, 101, 5, 100, false, {} };
    handler.startLoopActivityTracking(nullptr, sensors, first);
    // Marks the open session as completed through the handler's own list, which decides that the
    // next start uploads it.
    handler.sessions().back()->completed = true;

    // The hits passed here were played in the first loop, though the call starts the second.
    handler.startLoopActivityTracking(hits({ hit(TimingAccuracy::perfect, 42, 0.9) }), sensors, second);
    ASSERT_EQ(handler.sessions().size(), 1u);
    EXPECT_EQ(handler.sessions()[0]->loopId, 1012);
    // Starting a loop does not wait for the upload of the previous one, so the event loop is run
    // until the body arrives, for at most 10 seconds.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return uploads().size() == 1; }, 10000));
    const Json completed = uploads()[0];
    EXPECT_EQ(completed["playMode"], "PracticeLoop");
    EXPECT_EQ(completed["chapterPartLoopId"], 1011);
    EXPECT_EQ(completed["chapterPartId"], 101);
    // Sent as the number 1, not as true; the loop closed without completion further down sends
    // null.
    EXPECT_EQ(completed["loopCompleted"], 1);
    EXPECT_TRUE(completed["totalNotes"].is_null());
    bool marked = false;
    // Rows without an id are skipped, since looking one up on a const row needs the key to exist.
    for (const Json& row : CoursesDatabaseService::getTagsForPart(101))
        if (row.contains("id") && row["id"] == 1011)
            marked = row.value("is_completed", 0) == 1;
    EXPECT_TRUE(marked) << "the loop's tag row is marked completed";

    endWith(hits({ hit(TimingAccuracy::late, 42, 0.5) }));
    const auto bodies = uploads();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[1]["chapterPartLoopId"], 1012);
    EXPECT_TRUE(bodies[1]["loopCompleted"].is_null()) << "closed before it was completed";
}

TEST_F(ActivityTrackingTest, AFailedUploadKeepsTheSessionOfflineAndSendsItWhenTheServerAnswers)
{
    // Each way an upload can fail: the run still ends (no rewards now), the learner is told, and the session
    // waits in the offline queue, one copy, until a replay finds the server again.
    struct Case
    {
        const char* name;
        Json fault;
    };
    const Case cases[] = {
        { "server error", { { "path", "/tracking/play-session" }, { "status", 500 }, { "code", "internal-error" } } },
        { "dropped connection", { { "path", "/tracking/play-session" }, { "kind", "drop" } } },
        { "HTML answer", { { "path", "/tracking/play-session" }, { "kind", "malformed" }, { "status", 200 }, { "body", "<html>portal</html>" } } },
        { "silent server", { { "path", "/tracking/play-session" }, { "kind", "hang" } } },
    };
    int kept = 0;
    // The listener is set once and counts how often the learner would be told; `kept` is put back
    // to 0 for each case.
    handler.setSessionKeptListener([&] { ++kept; });
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        // Starts each case with an empty queue, so the single entry expected below can only come
        // from this run.
        SyncDatabaseService::clearQueue();
        kept = 0;
        handler.startSongActivityTracking(TrackingPlayMode::performance, 101, 1);
        Json fault = test.fault;
        fault["times"] = -1; // a dropped connection is tried twice by the network stack
        server->armFault(fault);
        // Real time, not the manual clock: what is measured is how long closing the run truly
        // blocks when the server stays silent.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        EXPECT_TRUE(endWith(hits({ hit(TimingAccuracy::perfect, 38, 0.5) })).empty());
        EXPECT_LT(before.secsTo(QDateTime::currentDateTimeUtc()), 15) << "the summary does not wait for a silent server";
        EXPECT_EQ(kept, 1);
        // The failed run is gone from the list even though its upload is still owed: the queue
        // holds it now, and a free-play session is what remains open.
        ASSERT_EQ(handler.sessions().size(), 1u);
        EXPECT_EQ(handler.sessions()[0]->kind, ActivityTracking::Kind::freePlay) << "the run's session left the list";
        const std::vector<FailedRequest> queued = SyncDatabaseService::getErrors();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].url, "/tracking/play-session");
        EXPECT_EQ(queued[0].method, "POST");
        const auto sent = replayWithTheServerBack();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0]["playMode"], "Performance");
        EXPECT_EQ(sent[0]["chapterPartId"], 101);
        EXPECT_EQ(sent[0]["data"].size(), 1u);
        // A successful replay removes the entry, so a later replay would not send the session
        // twice.
        EXPECT_TRUE(SyncDatabaseService::getErrors().empty());
    }
}

TEST_F(ActivityTrackingTest, TwoSessionsKeptOfflineAreBothSent)
{
    // Sessions share one address, but neither supersedes the other.
    dropConnections("/tracking/play-session");
    // Two runs that differ in their part, so the replayed bodies can be told apart.
    for (int part : { 101, 102 })
    {
        handler.startSongActivityTracking(TrackingPlayMode::performance, part, 1);
        endWith(hits({ hit(TimingAccuracy::perfect, 38, 0.5) }));
    }
    // Both entries have the same method and address. A queue that kept one entry per address would
    // lose the first session.
    ASSERT_EQ(SyncDatabaseService::getErrors().size(), 2u);
    const auto sent = replayWithTheServerBack();
    ASSERT_EQ(sent.size(), 2u);
    // The replay keeps the order in which the sessions were queued.
    EXPECT_EQ(sent[0]["chapterPartId"], 101);
    EXPECT_EQ(sent[1]["chapterPartId"], 102);
}
