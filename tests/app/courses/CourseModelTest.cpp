/*
 * Drives CourseModel against the account server's double and a real local database: rewards after
 * a run, tags of a chapter level, the metal course and the stored sheet-music switch. Most reward
 * tests go through playRun, which fetches the course into the database, selects the chapter,
 * uploads a run and lets the model turn the answer into its pending values. Those values stay on
 * the model, so a test that plays a second run to compare builds a new model first. Request counts
 * rest on the server's journal, which is cleared once the preparation is done.
 */
#include "ApiTestFixture.h"
#include "models/provider/CourseModel.h"
#include "services/api/services/CoursesApiService.h"
#include "services/database/CoursesDatabaseService.h"
#include "services/database/DatabaseHandler.h"

#include <QCoreApplication>

namespace {

using Json = nlohmann::ordered_json;

// The first `perfect` hits are perfect and the rest late, one second apart: with 7 of 10, hits 0
// to 6 are perfect and 7 to 9 late.
ActivityTrackingHandler::Hits runHits(int perfect, int total)
{
    auto list = std::make_shared<std::vector<NoteHit>>();
    for (int i = 0; i < total; ++i)
    {
        NoteHit hit;
        hit.timingAccuracy = i < perfect ? TimingAccuracy::perfect : TimingAccuracy::late;
        hit.note = 38;
        hit.velocity = 90;
        hit.midi = Midi { 0, 1.0 + i, 0.1, 38, 100 };
        list->push_back(hit);
    }
    return list;
}

TrackingSessionResponse record(const char* difficulty, const char* type, int rods, int keys)
{
    TrackingSessionResponse answer;
    answer.difficulty = difficulty;
    answer.type = type;
    answer.earnedTensionRods = rods;
    answer.earnedDrumKeys = keys;
    return answer;
}

// Collects the debug lines written while it lives.
class DebugLines
{
public:
    DebugLines() { previous = qInstallMessageHandler(&DebugLines::collect); }
    ~DebugLines() { qInstallMessageHandler(previous); }
    // Static because a Qt message handler is a plain function without an object; the constructor
    // and destructor only swap handlers and leave the list as it is.
    static inline QStringList lines;

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& text) { lines << text; }
    QtMessageHandler previous = nullptr;
};

} // namespace

class CourseModelTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        openDatabase();
        model = std::make_unique<CourseModel>(settings.get());
        QCoreApplication::processEvents(); // the stored sheet-music choice
    }
    void TearDown() override
    {
        // The model goes before the database closes and before the base fixture takes down the
        // settings it was given.
        model.reset();
        DatabaseHandler::close();
        ApiTestFixture::TearDown();
    }

    // Selects the stored chapter as the course page does and ends a run of its level with the share of
    // perfect hits the double turns into that many rods (10 of 10: 4, 7: 3, 5: 2).
    void playRun(int courseId, int chapterId, ChapterLevel level, int perfectOfTen, std::optional<Course> summaryCourse,
        std::optional<int> moderateRodsBefore = std::nullopt)
    {
        // Fills the database that the next line reads; without it there would be no chapter to
        // select.
        run(CoursesApiService::getCourse(courseId));
        const std::vector<Chapter> chapters = CoursesDatabaseService::getChapters(courseId);
        for (const Chapter& chapter : chapters)
            if (chapter.id == chapterId)
                model->selectedChapter = chapter;
        ASSERT_TRUE(model->selectedChapter);
        // Changes only the model's copy of the chapter, not the stored one, so a test can choose
        // the count the run starts from.
        if (moderateRodsBefore)
            model->selectedChapter->earnedModerateTensionRods = *moderateRodsBefore;
        // Rebuilds the part id from the chapter id: the course number times 100, then three parts
        // for each chapter. Chapter 11 at moderate gives 1 * 100 + 0 * 3 + 1 + 1 = 102, and
        // chapter 12 gives 105. It holds only for chapter ids whose last digit is the chapter's
        // place in the course, counted from 1.
        const int partId = (chapterId / 10) * 100 + (chapterId % 10 - 1) * 3 + int(level) + 1;
        tracking.startSongActivityTracking(TrackingPlayMode::performance, partId, 10);
        run(model->calculateAchievements(tracking, runHits(perfectOfTen, 10), std::move(summaryCourse), level,
            model->selectedChapter, ConnectedSensors()));
    }
    Course course(int id, int isFree)
    {
        Course c;
        c.id = id;
        c.isFree = isFree;
        return c;
    }

    std::unique_ptr<CourseModel> model;
    ActivityTrackingHandler tracking { clock, nullptr };
};

TEST_F(CourseModelTest, ModerateRodsReachingThreeOpenTheNextChapterOnce)
{
    signIn();
    struct Case
    {
        const char* name;
        int perfect;
        std::optional<int> before; // none: the double's own count (1)
        std::optional<int> rods;
        bool unlock;
    };
    const Case cases[] = {
        { "1 -> 4 opens the next chapter", 10, std::nullopt, 4, true },
        { "3 already: 4 records rods, opens nothing", 10, 3, 4, false },
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE(row.name);
        // Pending values live on the model, so each row needs a new one; otherwise the unlock of
        // the first row would still be set in the second.
        model = std::make_unique<CourseModel>(settings.get());
        playRun(1, 11, ChapterLevel::moderate, row.perfect, course(2, 0), row.before);
        EXPECT_EQ(model->pendingTensionRods, row.rods);
        EXPECT_EQ(model->pendingChapterUnlock, row.unlock);
        EXPECT_EQ(model->pendingDrumKeys, 1) << "the course's key total";
        EXPECT_FALSE(model->pendingDrumHead);
    }
}

TEST_F(CourseModelTest, TwoModerateRodsOpenNothing)
{
    signIn();
    // Five perfect hits of ten give two rods: more than the chapter had before, yet below the
    // three that open the next one.
    playRun(1, 11, ChapterLevel::moderate, 5, std::nullopt);
    EXPECT_EQ(model->pendingTensionRods, 2);
    EXPECT_FALSE(model->pendingChapterUnlock);
}

TEST_F(CourseModelTest, FreeCourseSummaryNeverOpensButARunWithoutSummaryDoes)
{
    signIn();
    // Three rods would be enough, so only the free flag of the summary's course keeps the next
    // chapter closed here.
    playRun(1, 11, ChapterLevel::moderate, 7, course(1, 1));
    EXPECT_EQ(model->pendingTensionRods, 3);
    EXPECT_FALSE(model->pendingChapterUnlock) << "summary of a free course";

    model = std::make_unique<CourseModel>(settings.get());
    // Chapter 12 has not been played yet, so the three rods of the first run have no bearing on
    // this one.
    playRun(1, 12, ChapterLevel::moderate, 7, std::nullopt);
    EXPECT_EQ(model->pendingTensionRods, 3);
    EXPECT_TRUE(model->pendingChapterUnlock) << "left through the pause menu";
}

TEST_F(CourseModelTest, DrumHeadAndKeyTotals)
{
    signIn();
    // The challenging level pays with a drum head instead of rods, which is why the rods stay
    // unset below.
    playRun(2, 21, ChapterLevel::challenging, 10, course(2, 0));
    EXPECT_TRUE(model->pendingDrumHead);
    EXPECT_EQ(model->pendingDrumKeys, 1);
    EXPECT_EQ(model->pendingTensionRods, std::nullopt);
    // Fetched again because the checks below read the database, and this call brings the server's
    // new totals into it.
    run(CoursesApiService::getCourse(2));
    const std::vector<Course> stored = CoursesDatabaseService::getCourses();
    const auto fills = std::find_if(stored.begin(), stored.end(), [](const Course& c) { return c.id == 2; });
    ASSERT_NE(fills, stored.end());
    EXPECT_EQ(fills->earnedDrumKeys, 1) << "the double keeps the total in its records";
    EXPECT_EQ(CoursesDatabaseService::getChapters(2).at(0).earnedDrumHead, 1);
}

TEST_F(CourseModelTest, ZeroCountsLeaveThePendingValuesUntouched)
{
    signIn();
    // No perfect hit earns nothing, and the pending values then stay unset instead of becoming 0.
    playRun(25, 251, ChapterLevel::basic, 0, course(25, 0));
    EXPECT_EQ(model->pendingTensionRods, std::nullopt);
    EXPECT_EQ(model->pendingDrumKeys, std::nullopt);

    // Set by hand first, to show that a record with zero rods is passed over and does not
    // overwrite an earlier value.
    model->pendingTensionRods = 2;
    model->recordAchievements({ record("Basic", "EarnedTensionRods", 0, 0) }, std::nullopt);
    EXPECT_EQ(model->pendingTensionRods, 2);
}

TEST_F(CourseModelTest, LastRecordWins)
{
    model->selectedChapter = Chapter();
    // Rods go from 4 to 2 and end at 2, neither the sum 6 nor the larger 4; keys go from 0 to 3.
    // Neither four rods in Basic nor two in Moderate open a chapter.
    model->recordAchievements({ record("Basic", "EarnedTensionRods", 4, 0), record("Moderate", "EarnedTensionRods", 2, 3) },
        std::nullopt);
    EXPECT_EQ(model->pendingTensionRods, 2);
    EXPECT_EQ(model->pendingDrumKeys, 3);
    EXPECT_FALSE(model->pendingChapterUnlock);
}

TEST_F(CourseModelTest, FailedUploadOrNoChapterRecordsNothing)
{
    signIn();
    // Bound to the upload path, so the course fetch inside playRun still succeeds, and used up
    // after one request, so the second run below is answered normally.
    server->armFault({ { "path", "/tracking/play-session" }, { "kind", "status" }, { "status", 500 }, { "code", "x" }, { "times", 1 } });
    playRun(1, 11, ChapterLevel::moderate, 10, std::nullopt);
    EXPECT_EQ(model->pendingTensionRods, std::nullopt);
    EXPECT_FALSE(model->pendingChapterUnlock);

    // Drops the failed upload from the journal; the single request counted below then belongs to
    // the second run.
    server->clearJournal();
    ActivityTrackingHandler fresh(clock, nullptr);
    // 102 is the part playRun works out for chapter 11 at moderate; this run bypasses playRun
    // because that insists on a selected chapter.
    fresh.startSongActivityTracking(TrackingPlayMode::performance, 102, 10);
    model->selectedChapter.reset();
    run(model->calculateAchievements(fresh, runHits(10, 10), std::nullopt, ChapterLevel::moderate, std::nullopt, ConnectedSensors()));
    EXPECT_EQ(server->requestsTo("POST", "/tracking/play-session").size(), 1u) << "the run is still uploaded";
    EXPECT_EQ(model->pendingTensionRods, std::nullopt);
}

TEST_F(CourseModelTest, TagsOfAChapterLevelFromTheStore)
{
    run(CoursesApiService::getCourse(1));
    run(CoursesApiService::getCourse(25));
    run(CoursesApiService::getChapter(1, 11));
    run(CoursesApiService::getChapter(25, 251));
    // From here on the journal shows only what the tag lookups ask for; courses and chapters are
    // already in the database.
    server->clearJournal();

    const std::vector<ChapterLoop> loops = run(model->getTagsForChapterPart(11, "Moderate"));
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(loops[0].id, 1021);
    EXPECT_EQ(loops[0].partId, 102);
    EXPECT_EQ(loops[0].note, 2);
    EXPECT_EQ(loops[0].velocity, 100);
    EXPECT_FALSE(loops[0].completed);
    ASSERT_EQ(loops[1].tags.size(), 2u);
    EXPECT_EQ(loops[1].tags[1]->name, "Tom fill");
    // Compares the pointers, not the tags' contents: both loops share one object from the model's
    // cache.
    EXPECT_EQ(loops[0].tags[0], loops[1].tags[0]) << "the cached object itself";
    EXPECT_TRUE(run(model->getTagsForChapterPart(11, "Basic"))[1].completed);
    EXPECT_EQ(server->requestsTo("GET", "/skill-tags").size(), 1u) << "fetched once";

    const std::vector<ChapterLoop> untagged = run(model->getTagsForChapterPart(251, "Basic"));
    ASSERT_EQ(untagged.size(), 2u) << "a loop without tags is still a loop";
    EXPECT_TRUE(untagged[1].tags.empty());

    // Course 1 was fetched but chapter 12 was not, so the database has no part for it and the
    // answer is an empty list, not an error.
    EXPECT_TRUE(run(model->getTagsForChapterPart(12, "Basic")).empty()) << "no part stored";
}

TEST_F(CourseModelTest, UnknownTagOrFailedFetchLogsAndGivesNothing)
{
    run(CoursesApiService::getCourse(1));
    run(CoursesApiService::getChapter(1, 11));
    // A readable answer that lists tag 2 alone. The loops of chapter 11 also refer to another tag,
    // and one that can't be resolved empties the whole result, not just its own loop.
    server->armFault({ { "path", "/skill-tags" }, { "kind", "malformed" }, { "status", 200 },
        { "body", Json::array({ { { "id", 2 }, { "type", "Fill" }, { "name", "Tom fill" } } }).dump() }, { "times", 1 } });
    {
        DebugLines log;
        EXPECT_TRUE(run(model->getTagsForChapterPart(11, "Basic")).empty());
        ASSERT_FALSE(DebugLines::lines.isEmpty());
        EXPECT_TRUE(DebugLines::lines.last().startsWith("Error retrieving tags: ")) << DebugLines::lines.last().toStdString();
    }

    // A new model starts without a tag cache, so it has to ask the server again.
    CourseModel fresh(settings.get());
    // Here the tag's type is the obstacle: the list is refused as a whole and nothing is cached.
    // The fault covers one request, so the second call gets the real tags and finds both loops.
    server->armFault({ { "path", "/skill-tags" }, { "kind", "malformed" }, { "status", 200 },
        { "body", Json::array({ { { "id", 2 }, { "type", "Solo" }, { "name", "x" } } }).dump() }, { "times", 1 } });
    EXPECT_TRUE(run(fresh.getTagsForChapterPart(11, "Basic")).empty());
    EXPECT_FALSE(fresh.skillTagCache()) << "a failed fetch is tried again next time";
    EXPECT_EQ(run(fresh.getTagsForChapterPart(11, "Basic")).size(), 2u);
}

TEST_F(CourseModelTest, MetalCourseComesFromTheListWhenListed)
{
    run(CoursesApiService::getCourses(*model));
    // With the journal empty, the next call can only be answered from the list the model already
    // holds.
    server->clearJournal();
    EXPECT_EQ(run(model->loadMetalCourse()).title, "Metal Basics");
    EXPECT_TRUE(server->journal().empty());

    CourseModel empty(settings.get());
    EXPECT_EQ(run(empty.loadMetalCourse()).id, 25);
    EXPECT_EQ(server->requestsTo("GET", "/courses").size(), 1u);

    CourseModel missing(settings.get());
    // The list arrives and holds courses 7 and 8 but not 25, so the call has to end in an
    // exception and not in some other course.
    server->armFault({ { "path", "/courses" }, { "method", "GET" }, { "kind", "malformed" }, { "status", 200 },
        { "body", Json::array({ { { "id", 7 }, { "level", 1 }, { "title", "a" }, { "description", "" }, { "chapterCount", 1 },
                                    { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 }, { "earnedDrumKeys", 0 } },
                      { { "id", 8 }, { "level", 2 }, { "title", "b" }, { "description", "" }, { "chapterCount", 1 },
                          { "earnedTensionRods", 0 }, { "earnedDrumHeads", 0 }, { "earnedDrumKeys", 0 } } })
                      .dump() },
        { "times", 1 } });
    EXPECT_THROW(run(missing.loadMetalCourse()), std::exception);
}

TEST_F(CourseModelTest, SheetMusicSwitchIsStoredAndReadBack)
{
    EXPECT_FALSE(model->sheetMusicEnabled());
    int notifications = 0;
    QObject::connect(model.get(), &CourseModel::changed, [&] { ++notifications; });
    model->toggleSheetMusic();
    EXPECT_TRUE(model->sheetMusicEnabled());
    EXPECT_EQ(notifications, 1);
    // Read without a turn of the event loop in between: the toggle has already written the setting
    // when it returns.
    EXPECT_EQ(settings->getBool(CourseModel::sheetMusicKey), true);

    CourseModel restarted(settings.get());
    EXPECT_FALSE(restarted.sheetMusicEnabled()) << "read on the next turn";
    QCoreApplication::processEvents();
    EXPECT_TRUE(restarted.sheetMusicEnabled());
}
