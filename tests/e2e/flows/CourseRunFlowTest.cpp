#include "E2eSession.h"
#include "TestOutputFolder.h"
#include "FlowSteps.h"
#include "RecordedSound.h"

#include "models/database/Difficulty.h"
#include "models/run/NoteHighwaySummary.h"
#include "models/run/RunScoring.h"
#include "models/run/TimingWindow.h"
#include "utils/LocaleFormats.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QThread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <gtest/gtest.h>

#include <iostream>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <optional>

namespace {

using Steady = std::chrono::steady_clock;

// The basic level of the double's first chapter ("First Grooves", chapter 11): four bars at 120 bpm, a kick on
// every odd beat and a snare on every even one, the first at the song's start.
constexpr int kick = 36;
constexpr int snare = 38;
constexpr int songBeats = 16;
constexpr double secondsPerBeat = 0.5;
constexpr int basicPartId = 101;

int noteOnBeat(int beat) { return beat % 2 == 0 ? kick : snare; }

std::vector<Midi> songNotes()
{
    std::vector<Midi> notes;
    for (int beat = 0; beat < songBeats; ++beat)
        notes.push_back({ .index = beat, .timestamp = beat * secondsPerBeat, .duration = 0.125, .note = noteOnBeat(beat), .velocity = 100 });
    return notes;
}

// The beats the script leaves alone: the first three (so the song's first second holds only the song, and
// the song clock has settled after the count-in before the first hit is timed), and one in the last bars.
// Every other note is hit with its finger-drumming key.
bool leftAlone(int beat) { return beat <= 2 || beat == 9; }

// For a run that must earn many rods: only the song's first second is left alone.
bool onlyTheFirstSecondLeftAlone(int beat) { return beat <= 1; }

// The bottom row's "v" is a kick, "g" above it the snare.
QString keyFor(int note) { return note == kick ? "v" : "g"; }

// One scored entry as the summary states it: "Perfect 38 4.500 4.512 1.000".
struct Judgement
{
    QString accuracy;
    int note = 0;
    std::optional<double> noteTime;
    double judgedAt = 0;
    std::optional<double> dynamics;
};

std::vector<Judgement> parseJudgements(const QString& text)
{
    std::vector<Judgement> entries;
    for (const QString& line : text.split(" | ", Qt::SkipEmptyParts))
    {
        const QStringList parts = line.split(' ');
        if (parts.size() != 5)
            return {};
        entries.push_back({ parts[0], parts[1].toInt(), parts[2] == "-" ? std::nullopt : std::optional(parts[2].toDouble()),
            parts[3].toDouble(), parts[4] == "-" ? std::nullopt : std::optional(parts[4].toDouble()) });
    }
    return entries;
}

TimingAccuracy accuracyNamed(const QString& name)
{
    for (TimingAccuracy accuracy : { TimingAccuracy::missed, TimingAccuracy::early, TimingAccuracy::perfect,
             TimingAccuracy::late, TimingAccuracy::misplayed })
        if (timingAccuracyText(accuracy) == name)
            return accuracy;
    return TimingAccuracy::misplayed;
}

// The entries as the run's scoring takes them.
std::vector<NoteHit> asNoteHits(const std::vector<Judgement>& entries, const std::vector<Midi>& notes)
{
    std::vector<NoteHit> hits;
    for (const Judgement& entry : entries)
    {
        NoteHit hit;
        hit.timingAccuracy = accuracyNamed(entry.accuracy);
        hit.dynamicConsistency = entry.dynamics;
        hit.timestamp = entry.judgedAt;
        hit.note = entry.note;
        if (entry.noteTime)
            for (const Midi& note : notes)
                if (note.note == entry.note && std::abs(note.timestamp - *entry.noteTime) < 0.001)
                    hit.midi = note;
        hits.push_back(hit);
    }
    return hits;
}

// When the run page's judging time was 0, on the steady clock, from readings taken until the deadline. The
// probe answers as soon as the program's event loop takes the request, so a reading is close to its answer's
// arrival; the song clock moves with the frames and shows the song at or before that moment. Each reading
// therefore bounds the start from above, and the lowest bound is the closest, but a reading can also be
// ahead (a position report sets the clock again): bounds far from the median are left out first.
std::optional<Steady::time_point> songStartOnSteadyClock(E2eSession& session, Steady::time_point deadline, int readings = 5)
{
    // A reading is begun only while one as slow as the slowest so far still ends by the deadline: on a loaded
    // machine one round trip to the program can take longer than the time left before the next note.
    std::vector<Steady::time_point> starts;
    Steady::duration slowestRead {};
    while (int(starts.size()) < readings && Steady::now() + slowestRead < deadline)
    {
        bool ok = false;
        const Steady::time_point before = Steady::now();
        const double judging = session.property("judgingTime", "name=playAlongWidget").toDouble(&ok);
        const Steady::time_point after = Steady::now();
        slowestRead = std::max(slowestRead, after - before);
        if (ok && std::isfinite(judging))
            starts.push_back(after - std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(judging)));
    }
    if (starts.empty())
        return std::nullopt;
    std::sort(starts.begin(), starts.end());
    const Steady::time_point median = starts[starts.size() / 2];
    const auto closest = std::find_if(starts.begin(), starts.end(),
        [&](Steady::time_point start) { return median - start < std::chrono::milliseconds(30); });
    return *closest;
}

double judgingTimeNow(E2eSession& session)
{
    bool ok = false;
    const double value = session.property("judgingTime", "name=playAlongWidget").toDouble(&ok);
    return ok ? value : std::nan("");
}

Steady::time_point at(Steady::time_point start, double seconds)
{
    return start + std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(seconds));
}

// Clicks the button that starts a run and waits through the count-in until the song plays: its clock runs
// from 0 at the first note.
void startRun(E2eSession& session, const QString& button)
{
    ASSERT_TRUE(session.click(button)) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=playAlongScreen > name=playAlongWidget").isValid()) << describeWindow(session);
    expectTheRunsRealKit(session);
    ASSERT_TRUE(E2eSession::waitUntil([&] { return judgingTimeNow(session) >= 0.3; }))
        << "the song never started: " << session.property("judgingTime", "name=playAlongWidget").toStdString();
}

// On the run page once its song plays: every note of the basic level but those left alone, hit with its
// finger-drumming key. Each hit is timed from the song clock read again in the gap before it (while there
// is time), so a clock that drifts or falls behind after a stall moves the script with it. `songStart` is
// when the song's clock was 0 on the steady clock.
void playWithKeys(E2eSession& session, std::optional<Steady::time_point>& songStart, const QString& snapshotName = {},
    bool (*alone)(int) = leftAlone)
{
    songStart = songStartOnSteadyClock(session, Steady::now() + std::chrono::milliseconds(500));
    ASSERT_TRUE(songStart.has_value());
    for (const Midi& note : songNotes())
    {
        if (alone(note.index))
            continue;
        const Steady::time_point readUntil = at(*songStart, note.timestamp) - std::chrono::milliseconds(150);
        if (const auto again = songStartOnSteadyClock(session, readUntil))
            songStart = again;
        const Steady::time_point due = at(*songStart, note.timestamp);
        ASSERT_GT(due - Steady::now(), std::chrono::milliseconds(10)) << "the script fell behind the song at " << note.timestamp;
        ASSERT_TRUE(session.pressKeysAt({ { keyFor(note.note), due } }));
        if (note.index == 8 && !snapshotName.isEmpty())
            session.snapshot(snapshotName);
    }
}

// From the first start to the tab bar, signed in: the onboarding without a device, the feedback question
// the main layout asks a signed-in user once (declined), and the course page the onboarding opened, closed.
void signInToTheTabBar(E2eSession& session, const QString& email)
{
    ASSERT_NO_FATAL_FAILURE(signIn(session, email, "drumming1"));
    ASSERT_NO_FATAL_FAILURE(walkOnboardingWithoutDevice(session));
    ASSERT_TRUE(session.click("text=No Thanks")) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone("text=No Thanks")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(walkTabBarTutorial(session));
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
}

// The practice session the program uploaded for the level, from the double's journal; empty until it came.
QJsonObject uploadedSession(E2eSession& session, int partId)
{
    for (const QJsonValue entry : session.doubleRequest("GET", "/_double/journal").array())
    {
        const QJsonObject request = entry.toObject();
        if (request.value("method").toString() != "POST" || request.value("target").toString() != "/tracking/play-session")
            continue;
        const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
        if (body.value("playMode").toString() == "Performance" && body.value("chapterPartId").toInt() == partId)
            return body;
    }
    return {};
}

// A signed-in learner opens the first chapter of a course from the courses tab and performs its basic level
// with the finger-drumming keys: the song plays, every scripted hit is judged on its note and every note left
// alone is missed, the summary shows the grade, the rods and the result those judgements earn, and the run
// reaches the server as a practice session with the same entries.
// The highway's notes follow the song time: through the count-in it counts up from the clicks' length before
// the start to the start. Read as the window goes, it never falls back (it once leapt a second ahead at a
// click and fell back at the next, and the notes leapt and returned).
TEST(CourseRunFlow, TheCountInsSongTimeRunsForwardToTheSongsStart)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(signInToTheTabBar(session, "drummer1@tambrix.example"));
    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 1));
    ASSERT_TRUE(session.click("name=ChapterPopoverWidget > name=performButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=playAlongScreen > name=playAlongWidget").isValid()) << describeWindow(session);

    // Two seconds of clicks at 120 bpm: read from the first click (the page shows the start before) until
    // the song has begun.
    std::vector<double> read;
    const bool begun = E2eSession::waitUntil([&] {
        const double now = judgingTimeNow(session);
        if (!std::isnan(now) && (!read.empty() || now < -1.0))
            read.push_back(now);
        return !read.empty() && now > 0.2;
    });
    std::string seen;
    for (double value : read)
        seen += " " + std::to_string(value);
    ASSERT_TRUE(begun) << "no count-in, or the song never started:" << seen;
    // Between two reads the clock may be set back by the engine's report of where the song is; by a frame or
    // two, not by a click.
    constexpr double mostSetBack = 0.1;
    for (size_t i = 1; i < read.size(); ++i)
        EXPECT_GT(read[i], read[i - 1] - mostSetBack) << "read " << i << " of" << seen;
}

TEST(CourseRunFlow, ALevelPlayedWithKeysEndsOnTheSummaryWithTheGradeItsHitsEarnAndReachesTheServer)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(signInToTheTabBar(session, "drummer1@tambrix.example"));

    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 1));
    EXPECT_EQ(session.textOf("name=ChapterPopoverWidget > class=StyledText"), "Steady Beat");
    session.screenshot("course-run-levels");

    // The basic level's first page; the engine's output is recorded from before the run.
    session.startRecording();
    ASSERT_TRUE(session.waitForMoreRecordedSound(0.3));
    const Steady::time_point recordingFrom = Steady::now() - std::chrono::milliseconds(300);
    ASSERT_TRUE(session.click("name=ChapterPopoverWidget > name=performButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=playAlongScreen > name=playAlongWidget").isValid()) << describeWindow(session);
    expectTheRunsRealKit(session);
    // The count-in, then the song: its clock runs from 0 at the first note.
    ASSERT_TRUE(E2eSession::waitUntil([&] { return judgingTimeNow(session) >= 0.3; }))
        << "the song never started: " << session.property("judgingTime", "name=playAlongWidget").toStdString();

    const std::vector<Midi> notes = songNotes();
    std::optional<Steady::time_point> songStart;
    ASSERT_NO_FATAL_FAILURE(playWithKeys(session, songStart, "course-run-playing"));

    // The run ends on its summary.
    const QString summary = "name=playAlongSummaryScreen";
    ASSERT_TRUE(session.waitFor(summary).isValid()) << describeWindow(session);
    const QString recording = session.stopRecording();
    const std::vector<Judgement> judgements = parseJudgements(session.property("judgements", summary));

    // One entry per note of the song, each on its note: the notes left alone are missed, and every note hit
    // is perfect, early or late as its judged time deserves. A loaded machine can hold a press back past the
    // note's outer window; such a press is misplayed near its note, which is then missed. Two may stray so.
    const std::string listed = session.property("judgements", summary).toStdString();
    const TimingWindow window = TimingWindow::atBpm(120);
    constexpr int strayedAtMost = 2;
    int perfect = 0;
    int strayed = 0;
    for (const Midi& note : notes)
    {
        SCOPED_TRACE("the note at " + std::to_string(note.timestamp) + " s in " + listed);
        const auto entry = std::find_if(judgements.begin(), judgements.end(), [&](const Judgement& j) {
            return j.noteTime && std::abs(*j.noteTime - note.timestamp) < 0.001 && j.note == note.note;
        });
        ASSERT_NE(entry, judgements.end()) << "no entry for the note";
        if (leftAlone(note.index))
        {
            EXPECT_EQ(entry->accuracy, "Missed");
            continue;
        }
        if (entry->accuracy == "Missed")
        {
            const bool misplacedNear = std::any_of(judgements.begin(), judgements.end(), [&](const Judgement& j) {
                return j.accuracy == "Misplayed" && j.note == note.note && std::abs(j.judgedAt - note.timestamp) < 0.3;
            });
            EXPECT_TRUE(misplacedNear) << "the press was not judged";
            ++strayed;
            continue;
        }
        const std::optional<TimingAccuracy> deserved = window.classify(entry->judgedAt, note.timestamp);
        ASSERT_TRUE(deserved.has_value()) << "judged at " << entry->judgedAt << " s";
        EXPECT_EQ(entry->accuracy, timingAccuracyText(*deserved)) << "judged at " << entry->judgedAt << " s";
        perfect += *deserved == TimingAccuracy::perfect ? 1 : 0;
    }
    EXPECT_LE(strayed, strayedAtMost) << listed;
    EXPECT_EQ(judgements.size(), notes.size() + std::size_t(strayed)) << "entries beside the notes and the strayed presses: " << listed;

    // The summary shows what the run's scoring gives for those entries.
    const std::vector<NoteHit> hits = asNoteHits(judgements, notes);
    NoteHighwaySummary earned;
    earned.grade = RunScoring(notes, hits).grade();
    earned.difficulty.difficulty = "Basic";
    const QString bar = summary + " > class=TopScrubberWidget";
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        return std::abs(session.property("value", bar).toDouble() - earned.grade / 0.8) < 1e-6;
    })) << "the grade bar shows " << session.property("value", bar).toStdString() << ", the hits earn " << earned.grade;
    EXPECT_EQ(session.property("tensionRods", summary + " > name=tensionRods").toInt(), earned.tensionRods());
    EXPECT_EQ(session.textOf(summary + " > name=resultTitle"), earned.passed() ? "Passed!" : "Try Again!");
    // The timing panel's share of perfect notes.
    EXPECT_EQ(session.textOf(summary + " > class=SummaryTimingWidget > contains=%").toStdString(),
        LocaleFormats::wholePercent(double(perfect) / double(notes.size()), QLocale("en")).toStdString());
    std::cout << "perfect hits " << perfect << " of 12 (" << strayed << " strayed), grade " << earned.grade << std::endl;
    // A first summary explains its panels one bubble after the other; the page is looked at once they are read.
    ASSERT_NO_FATAL_FAILURE(readTutorialBubbles(session));
    session.screenshot("course-run-summary");
    // The progress panel's header compares the run's score (the double's: the share of perfect entries) with
    // the level's attempt before it (0.85 in the double's demo data).
    const double trend = double(perfect) / double(judgements.size()) - 0.85;
    EXPECT_EQ(session.textOf(summary + " > name=trendText").toStdString(),
        LocaleFormats::wholePercent(std::abs(trend), QLocale("en")).toStdString());

    // The song played: the recording (the engine's synthesiser: the kit and the run's clicks) is silent from
    // its start until the run begins, and holds sound over the song's first second, before any key is
    // pressed. The file grows in blocks of a few tenths of a second, so the song's place in it is known to
    // that much only; the window keeps clear of the count-in and the first hit by more.
    ASSERT_FALSE(recording.isEmpty()) << "no finished recording";
    QFile::remove(tambrix::test::testOutputPath("course-run.wav"));
    QFile::copy(recording, tambrix::test::testOutputPath("course-run.wav"));
    const RecordedSound sound = RecordedSound::read(recording);
    ASSERT_EQ(sound.sampleRate, 44100.0);
    const auto frameAt = [&](double songSeconds) {
        return std::size_t(std::max(0.0, std::chrono::duration<double>(at(*songStart, songSeconds) - recordingFrom).count() * sound.sampleRate));
    };
    ASSERT_LT(frameAt(1.3), sound.samples.size());
    EXPECT_LT(sound.peak(0, std::size_t(0.25 * sound.sampleRate)), 0.001f) << "sound before the run";
    EXPECT_GT(sound.peak(frameAt(0.25), frameAt(1.3)), 0.01f) << "the song is silent";

    // The practice session reached the server with the same entries.
    QJsonObject uploaded;
    ASSERT_TRUE(E2eSession::waitUntil([&] { return !(uploaded = uploadedSession(session, basicPartId)).isEmpty(); }))
        << "no performance session of part " << basicPartId << " reached the double";
    EXPECT_EQ(uploaded.value("totalNotes").toInt(), int(notes.size()));
    const QJsonArray data = uploaded.value("data").toArray();
    ASSERT_EQ(data.size(), qsizetype(judgements.size()));
    for (qsizetype i = 0; i < data.size(); ++i)
    {
        const QJsonObject entry = data[i].toObject();
        const Judgement& shown = judgements[std::size_t(i)];
        EXPECT_EQ(entry.value("timingAccuracyType").toString(), shown.accuracy) << "entry " << i;
        if (!shown.noteTime)
        {
            // A strayed press has no note of reference.
            EXPECT_TRUE(entry.value("refNote").isNull()) << "entry " << i;
            EXPECT_TRUE(entry.value("refTime").isNull()) << "entry " << i;
            continue;
        }
        EXPECT_EQ(entry.value("refNote").toInt(), shown.note) << "entry " << i;
        EXPECT_NEAR(entry.value("refTime").toDouble(), *shown.noteTime, 0.001) << "entry " << i;
    }
}

// --- What a run earns stays earned ---------------------------------------------------------------------

const QString summaryPage = "name=playAlongSummaryScreen";
// The course's rods of all its chapters, at the head of its page.
const QString courseCounter = "name=CourseDetailScreen > class=ChapterProgressWidget > contains=/ 16";
const QString kitTitle = "name=freePlayScreen > name=kitTitle";
constexpr int rockKit = 2; // the grid's third tile

// The summary once it is read: the first of an installation explains its panels first, a moment after
// it shows.
void readSummary(E2eSession& session, bool first)
{
    ASSERT_TRUE(session.waitFor(summaryPage).isValid()) << describeWindow(session);
    if (first)
    {
        ASSERT_TRUE(session.waitFor("name=tutorialDialog", 15'000).isValid()) << describeWindow(session);
    }
    ASSERT_NO_FATAL_FAILURE(readTutorialBubbles(session));
}

// A run played with the keys up to its summary, which passes; the rods it shows.
void performAndPass(E2eSession& session, int& summaryRods, bool firstSummary = false)
{
    ASSERT_NO_FATAL_FAILURE(startRun(session, "name=ChapterPopoverWidget > name=performButton"));
    std::optional<Steady::time_point> songStart;
    ASSERT_NO_FATAL_FAILURE(playWithKeys(session, songStart));
    ASSERT_NO_FATAL_FAILURE(readSummary(session, firstSummary));
    ASSERT_EQ(session.textOf(summaryPage + " > name=resultTitle"), "Passed!") << session.property("judgements", summaryPage).toStdString();
    summaryRods = session.property("tensionRods", summaryPage + " > name=tensionRods").toInt();
}

// A run of the pop-up's basic level left alone to its summary, which fails.
void performAndFail(E2eSession& session, const QString& button)
{
    ASSERT_NO_FATAL_FAILURE(startRun(session, button));
    ASSERT_NO_FATAL_FAILURE(readSummary(session, false));
    ASSERT_EQ(session.textOf(summaryPage + " > name=resultTitle"), "Try Again!");
}

// From the summary: a new run of the level by one of its buttons, left through the pause menu once it plays.
void runAgainAndLeave(E2eSession& session, const QString& button)
{
    ASSERT_NO_FATAL_FAILURE(startRun(session, summaryPage + " > name=" + button));
    ASSERT_TRUE(session.click("name=playAlongScreen > name=pauseButton")) << describeWindow(session);
    ASSERT_TRUE(session.click("name=pauseDialog > name=exitButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone("name=playAlongScreen")) << describeWindow(session);
}

// The reward announcements after a run, each closed with its button; the texts they showed.
QStringList readRewards(E2eSession& session)
{
    QStringList shown;
    while (session.waitFor("name=EarnedAchievementScreen", 5000).isValid())
    {
        shown << session.visibleTexts().filter("earned");
        session.screenshot("course-road-reward");
        session.click("name=EarnedAchievementScreen > name=nextButton", 5000);
        session.waitUntilGone("name=EarnedAchievementScreen", 5000);
    }
    return shown;
}

// The course page takes a run's end a moment after the run pages are gone: it closes the pop-up the run was
// started from (still open below them) to show the rewards, then reads the chapters back. A chapter opened
// before then would be closed under the next click.
void waitForTheRunsEnd(E2eSession& session)
{
    ASSERT_TRUE(session.waitUntilGone("name=ChapterPopoverWidget > name=performButton")) << describeWindow(session);
}

// Opens the chapter at this place of the open course page: its pop-up with the level rows. Another
// chapter's pop-up is closed first by a click beside it (on the header).
void openChapter(E2eSession& session, int index, const QString& title)
{
    const QString chapter = QString("name=CourseDetailScreen > name=ChapterItemWidget > index=%1").arg(index);
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.find("name=ChapterPopoverWidget").isValid())
        {
            if (session.find("name=ChapterPopoverWidget > name=performButton").isValid()
                && session.textOf("name=ChapterPopoverWidget > class=StyledText") == title)
                return true;
            session.click("name=CourseDetailScreen > class=ChapterProgressWidget", 2000);
            session.waitUntilGone("name=ChapterPopoverWidget", 2000);
            return false;
        }
        session.click(chapter, 2000);
        session.waitFor("name=ChapterPopoverWidget > name=performButton", 2000);
        return false;
    })) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(readTutorialBubbles(session));
}

// Selects the kit at this place of the home tab's grid (the tiles paint their names); ends once the
// free-play pane names it.
void selectKit(E2eSession& session, int index, const QString& name)
{
    // A click on the tab bar while the column still moves is lost: the tab is clicked until the grid shows.
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.find("name=drumKitTile").isValid())
            return true;
        openTab(session, 0);
        return session.waitFor("name=drumKitTile", 2000).isValid();
    })) << describeWindow(session);
    ASSERT_TRUE(session.click(QString("name=drumKitTile > index=%1").arg(index))) << describeWindow(session);
    ASSERT_TRUE(E2eSession::waitUntil([&] { return session.textOf(kitTitle) == name + " Kit"; })) << describeWindow(session);
}

// From the tab bar: the course card at this place, then the course page.
void openCourse(E2eSession& session, int cardIndex)
{
    ASSERT_TRUE(session.waitUntilGone("name=CourseDetailScreen")) << describeWindow(session);
    const QString card = QString("name=CoursesScreen > name=CourseCard > index=%1").arg(cardIndex);
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.find("name=CourseDetailScreen > name=ChapterItemWidget").isValid())
            return true;
        if (!session.find(card).isValid())
            openTab(session, 1);
        session.click(card, 2000);
        session.waitFor("name=CourseDetailScreen > name=ChapterItemWidget", 2000);
        return false;
    })) << describeWindow(session);
}

// The basic level's rods as the pop-up shows them.
int popoverRods(E2eSession& session)
{
    return session.property("tensionRods", "name=ChapterPopoverWidget > name=tensionRods").toInt();
}

// The chapters of the course in the program's database: their ids, and each one's rods of a level.
std::map<int, int> storedRods(E2eSession& session, int courseId, bool moderate)
{
    std::map<int, int> rods;
    SQLite::Database database(session.databasePath().toStdString(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, moderate ? "SELECT id, earned_moderate_tension_rods FROM chapters WHERE course_id = ?"
                                               : "SELECT id, earned_basic_tension_rods FROM chapters WHERE course_id = ?");
    query.bind(1, courseId);
    while (query.executeStep())
        rods[query.getColumn(0).getInt()] = query.getColumn(1).getInt();
    return rods;
}

std::map<int, int> storedBasicRods(E2eSession& session, int courseId) { return storedRods(session, courseId, false); }
std::map<int, int> storedModerateRods(E2eSession& session, int courseId) { return storedRods(session, courseId, true); }

// A learner with a kit of her own plays the second chapter of a course: the rods of the summary reach the
// course page, announced, in the chapter's pop-up, on its path and in the course's counter, and stay there
// when the course is opened again. Leaving the run pages by Continue, or by a restart from the summary
// that is then closed, gives the learner's kit back.
TEST(CourseRunFlow, TheRodsOfARunReachTheCoursePageAndTheUsersKitComesBack)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(signInToTheTabBar(session, "drummer2@tambrix.example"));

    ASSERT_NO_FATAL_FAILURE(selectKit(session, rockKit, "Rock")); // the learner's own kit

    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 1));
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 1, "Backbeat Stroll"));
    const int rodsBefore = popoverRods(session);
    const int courseRodsBefore = session.textOf(courseCounter).section(' ', 0, 0).toInt();

    int summaryRods = 0;
    ASSERT_NO_FATAL_FAILURE(performAndPass(session, summaryRods, true));
    ASSERT_GT(summaryRods, rodsBefore) << "the run earned nothing new";
    session.screenshot("course-road-summary");
    ASSERT_TRUE(session.click(summaryPage + " > name=summaryPrimary")) << describeWindow(session); // Continue
    ASSERT_TRUE(session.waitUntilGone(summaryPage)) << describeWindow(session);

    const int earned = summaryRods - rodsBefore;
    const QStringList rewards = readRewards(session);
    EXPECT_TRUE(rewards.contains(earned == 1 ? QString("You've earned 1 tension rod.")
                                             : QString("You've earned %1 tension rods.").arg(earned)))
        << rewards.join(" | ").toStdString();
    EXPECT_EQ(session.textOf(kitTitle), "Rock Kit") << "Continue left the run's kit";

    // The path, the course's counter and the pop-up show the new rods, read back from what was stored.
    const QString details = "name=CourseDetailScreen > name=ChapterItemWidget > index=1 > class=ChapterItemDetailsWidget";
    const auto pathShows = [&] { return session.property("rodsText", details) == QString("%1 / 8").arg(summaryRods); };
    ASSERT_TRUE(E2eSession::waitUntil(pathShows)) << session.property("rodsText", details).toStdString() << "\n" << describeWindow(session);
    EXPECT_EQ(session.textOf(courseCounter).section(' ', 0, 0).toInt(), courseRodsBefore + earned);
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 1, "Backbeat Stroll"));
    EXPECT_EQ(popoverRods(session), summaryRods);
    session.screenshot("course-road-after-run");
    EXPECT_EQ(storedBasicRods(session, 1)[12], summaryRods);

    // Opened again, the course shows the same.
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
    ASSERT_NO_FATAL_FAILURE(openCourse(session, 1));
    ASSERT_TRUE(E2eSession::waitUntil(pathShows)) << session.property("rodsText", details).toStdString();

    // A restart from the summary, closed: the learner's kit again.
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 1, "Backbeat Stroll"));
    ASSERT_NO_FATAL_FAILURE(performAndPass(session, summaryRods));
    ASSERT_NO_FATAL_FAILURE(runAgainAndLeave(session, "summarySecondary")); // Restart
    EXPECT_TRUE(E2eSession::waitUntil([&] { return session.textOf(kitTitle) == "Rock Kit"; }))
        << "Restart, then closing the run, left " << session.textOf(kitTitle).toStdString();
}

// A guest's first visit of the courses tab opens the tour course once more, with its bubbles: read, and
// left, until the tab shows its list.
void openCoursesAsGuest(E2eSession& session)
{
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.find("name=CourseDetailScreen").isValid())
        {
            readTutorialBubbles(session);
            session.click("name=CourseDetailScreen > name=impliedBack", 2000);
            session.waitUntilGone("name=CourseDetailScreen", 3000);
            return false;
        }
        if (session.find("name=CoursesScreen > name=CourseCard").isValid())
            return !session.waitFor("name=CourseDetailScreen", 3000).isValid();
        openTab(session, 1);
        session.waitFor("name=CoursesScreen > name=CourseCard", 3000);
        return false;
    })) << describeWindow(session);
}

// On the sign-up page: "Have an account? Log In", its link clicked once the page has slid in.
void followLogInLink(E2eSession& session)
{
    const QString link = "name=createAccountScreen > name=logInLink";
    ASSERT_TRUE(session.waitFor(link).isValid()) << describeWindow(session);
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        const QRect first = session.find(link);
        QThread::msleep(200);
        return first.isValid() && first == session.find(link);
    })) << "the sign-up page never came to rest";
    ASSERT_TRUE(session.click(link)) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=loginScreen").isValid()) << describeWindow(session);
}

// A guest opens a course and signs in from a level's leaderboard row on the way: the course keeps both its
// chapters through the sign-in and the run, in the window and in the database. Leaving the run pages by
// Back to menu, or by a retry from the summary that is then closed, gives the user's kit back.
TEST(CourseRunFlow, ASignInOnTheWayKeepsTheCoursesChaptersAndEveryExitGivesTheKitBack)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.click("text=Continue without an account")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(walkOnboardingWithoutDevice(session));
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
    ASSERT_NO_FATAL_FAILURE(openCoursesAsGuest(session));
    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 1));
    EXPECT_EQ(session.textOf("name=CourseDetailScreen > text=2 Chapters"), "2 Chapters") << describeWindow(session);

    // The leaderboard row of the open pop-up; a click that closed the pop-up instead opens it again first.
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.find("name=createAccountScreen").isValid())
            return true;
        if (!session.find("name=ChapterPopoverWidget > name=HighscoreChapterWidget").isValid())
            openChapter(session, 0, "Steady Beat");
        session.click("name=ChapterPopoverWidget > name=HighscoreChapterWidget", 2000);
        return session.waitFor("name=createAccountScreen", 3000).isValid();
    })) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(followLogInLink(session));
    ASSERT_NO_FATAL_FAILURE(logIn(session, "demo@tambrix.example", "drumming1"));
    ASSERT_TRUE(session.waitUntilGone("name=createAccountScreen")) << describeWindow(session);
    // A signed-in user may be asked for feedback once.
    if (session.waitFor("text=No Thanks", 5000).isValid())
    {
        session.click("text=No Thanks");
        session.waitUntilGone("text=No Thanks");
    }
    const QString ownKit = session.textOf(kitTitle);
    ASSERT_FALSE(ownKit.isEmpty());
    EXPECT_TRUE(E2eSession::waitUntil([&] { return session.count("name=CourseDetailScreen > name=ChapterItemWidget") == 2; }));

    ASSERT_NO_FATAL_FAILURE(openChapter(session, 0, "Steady Beat"));
    int summaryRods = 0;
    ASSERT_NO_FATAL_FAILURE(performAndPass(session, summaryRods, true));
    ASSERT_TRUE(session.click(summaryPage + " > name=summaryPrimary")) << describeWindow(session); // Continue
    ASSERT_TRUE(session.waitUntilGone(summaryPage)) << describeWindow(session);
    readRewards(session);

    // Both chapters stay, on the page and in the database; the pop-up holds at least the run's rods.
    ASSERT_TRUE(E2eSession::waitUntil([&] { return storedBasicRods(session, 1).size() == 2; }))
        << storedBasicRods(session, 1).size() << " chapters stored";
    EXPECT_TRUE(session.find("name=CourseDetailScreen > text=2 Chapters").isValid()) << describeWindow(session);
    EXPECT_EQ(session.count("name=CourseDetailScreen > name=ChapterItemWidget"), 2);
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 0, "Steady Beat"));
    EXPECT_GE(popoverRods(session), summaryRods);
    EXPECT_EQ(popoverRods(session), storedBasicRods(session, 1)[11]);
    EXPECT_EQ(session.textOf(kitTitle), ownKit);
    session.screenshot("course-road-signed-in");

    // A kit of the user's own choosing for the exits.
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));
    ASSERT_NO_FATAL_FAILURE(selectKit(session, rockKit, "Rock"));
    ASSERT_NO_FATAL_FAILURE(openCourse(session, 1));
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 0, "Steady Beat"));

    // Back to menu from a failed run.
    ASSERT_NO_FATAL_FAILURE(performAndFail(session, "name=ChapterPopoverWidget > name=performButton"));
    ASSERT_TRUE(session.click(summaryPage + " > name=summarySecondary")) << describeWindow(session); // Back to menu
    ASSERT_TRUE(session.waitUntilGone(summaryPage)) << describeWindow(session);
    EXPECT_TRUE(E2eSession::waitUntil([&] { return session.textOf(kitTitle) == "Rock Kit"; }))
        << "Back to menu left " << session.textOf(kitTitle).toStdString();
    ASSERT_NO_FATAL_FAILURE(waitForTheRunsEnd(session));

    // A retry from a failed run's summary, closed.
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 0, "Steady Beat"));
    ASSERT_NO_FATAL_FAILURE(performAndFail(session, "name=ChapterPopoverWidget > name=performButton"));
    ASSERT_NO_FATAL_FAILURE(runAgainAndLeave(session, "summaryPrimary")); // Retry
    EXPECT_TRUE(E2eSession::waitUntil([&] { return session.textOf(kitTitle) == "Rock Kit"; }))
        << "Retry, then closing the run, left " << session.textOf(kitTitle).toStdString();
}

// A learner passes the moderate level of a locked path's first chapter: after Continue the path shows the
// next chapter open, its pop-up offers its basic level, and the database holds the rods that opened it. A
// run that falls short of the 3 rods is played again, as a learner would.
TEST(CourseRunFlow, PassingTheModerateLevelOpensTheNextChapter)
{
    constexpr int courseId = 6;
    constexpr int courseCard = 5; // below the five courses of lower levels
    constexpr int firstChapter = 61;
    constexpr int threshold = 3;
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(signInToTheTabBar(session, "drummer1@tambrix.example"));

    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, courseCard));
    EXPECT_EQ(session.textOf("name=ChapterPopoverWidget > class=StyledText"), "First Step");
    const QString nextDetails = "name=CourseDetailScreen > name=ChapterItemWidget > index=1 > class=ChapterItemDetailsWidget";
    EXPECT_EQ(session.property("locked", nextDetails), "true") << "the next chapter waits for the moderate rods";

    const QString moderatePerform = "name=ChapterPopoverWidget > name=ChapterLevelWidget > index=1 > name=performButton";
    bool firstSummary = true;
    for (int attempt = 0; attempt < 3 && storedModerateRods(session, courseId)[firstChapter] < threshold; ++attempt)
    {
        SCOPED_TRACE("attempt " + std::to_string(attempt));
        if (attempt > 0)
        {
            ASSERT_NO_FATAL_FAILURE(openChapter(session, 0, "First Step"));
        }
        // The level control's middle segment turns the pop-up to the moderate page.
        ASSERT_TRUE(session.clickAt(session.find("name=ChapterPopoverWidget > class=TambrixSegmentedControl").center()))
            << describeWindow(session);
        ASSERT_NO_FATAL_FAILURE(startRun(session, moderatePerform));
        std::optional<Steady::time_point> songStart;
        ASSERT_NO_FATAL_FAILURE(playWithKeys(session, songStart, {}, onlyTheFirstSecondLeftAlone));
        ASSERT_NO_FATAL_FAILURE(readSummary(session, firstSummary));
        firstSummary = false;
        session.screenshot("course-unlock-summary");
        ASSERT_TRUE(session.click(summaryPage + " > name=summaryPrimary")) << describeWindow(session); // Continue
        ASSERT_TRUE(session.waitUntilGone(summaryPage)) << describeWindow(session);
        readRewards(session);
        ASSERT_NO_FATAL_FAILURE(waitForTheRunsEnd(session));
        // The page reads the chapters back once the course data is stored again.
        E2eSession::waitUntil([&] { return storedModerateRods(session, courseId)[firstChapter] >= threshold; }, 5000);
        std::cout << "moderate rods after attempt " << attempt << ": " << storedModerateRods(session, courseId)[firstChapter]
                  << std::endl;
    }
    ASSERT_GE(storedModerateRods(session, courseId)[firstChapter], threshold) << "three runs fell short of the rods";

    // The path and the pop-up show the next chapter open.
    ASSERT_TRUE(E2eSession::waitUntil([&] { return session.property("locked", nextDetails) == "false"; }))
        << session.property("locked", nextDetails).toStdString() << "\n" << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 1, "Next Step"));
    EXPECT_TRUE(session.find("name=ChapterPopoverWidget > name=ChapterLevelWidget > index=0 > name=performButton").isValid())
        << "the next chapter's basic level is playable";
    // Its moderate level waits for its own basic rods, no longer for the chapter before.
    EXPECT_TRUE(session.find("name=ChapterPopoverWidget > name=ChapterLevelLockedWidget > contains=Basic level to unlock").isValid())
        << describeWindow(session);
    const QRect levels = session.find("name=ChapterPopoverWidget > class=TambrixSegmentedControl");
    ASSERT_TRUE(session.clickAt(QPoint(levels.left() + levels.width() / 6, levels.center().y())));
    QThread::msleep(600);
    session.screenshot("course-unlock-next-chapter");
}


// With the notation switched on from the courses tab, the basic level played with the keys at 1440 × 900 is
// judged where the keys were pressed, as on the highway: the hits lie within a few hundredths of a second of
// their notes. On this machine the press after the gap the script leaves (beat 9) comes up to a tenth of a
// second late, so one hit may lie further off; a press held back past its note's window may stray, as above.
TEST(CourseRunFlow, ALevelPlayedWithKeysOnTheNotationIsJudgedWhereTheKeysWerePressed)
{
    // Finger drumming on: the keys play the kit.
    E2eSession session(E2eSession::Options { .onboardingDone = true, .drumPads = true, .windowSize = QSize(1440, 900) });
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
    ASSERT_TRUE(switchToSheetMusic(session)) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 0));
    ASSERT_NO_FATAL_FAILURE(startRun(session, "name=ChapterPopoverWidget > name=performButton"));
    ASSERT_TRUE(session.find("name=playAlongWidget > name=sheetMusic").isValid()) << describeWindow(session);
    std::optional<Steady::time_point> songStart;
    ASSERT_NO_FATAL_FAILURE(playWithKeys(session, songStart, "course-run-notation-playing"));
    ASSERT_TRUE(session.waitFor(summaryPage).isValid()) << describeWindow(session);

    const QString listed = session.property("judgements", summaryPage);
    const std::vector<Judgement> judgements = parseJudgements(listed);
    constexpr double closeSeconds = 0.05;
    constexpr double furthestSeconds = 0.15;
    int strayed = 0;
    int furtherOff = 0;
    for (const Midi& note : songNotes())
    {
        if (leftAlone(note.index))
            continue;
        const auto entry = std::find_if(judgements.begin(), judgements.end(), [&](const Judgement& j) {
            return j.noteTime && std::abs(*j.noteTime - note.timestamp) < 0.001 && j.note == note.note && j.accuracy != "Missed";
        });
        if (entry == judgements.end())
        {
            ++strayed;
            continue;
        }
        const double off = std::abs(entry->judgedAt - note.timestamp);
        EXPECT_LT(off, furthestSeconds) << "the note at " << note.timestamp << " s was judged at " << entry->judgedAt << " s";
        furtherOff += off >= closeSeconds ? 1 : 0;
    }
    EXPECT_LE(furtherOff, 1) << listed.toStdString();
    EXPECT_LE(strayed, 2) << listed.toStdString();
    std::cout << "notation run judged: " << listed.toStdString() << std::endl;
}

// --- A guest's run kept by an account made from its summary ------------------------------------------

constexpr int backbeatBasicPart = 104; // chapter 12's basic level
const QString backbeatDetails = "name=CourseDetailScreen > name=ChapterItemWidget > index=1 > class=ChapterItemDetailsWidget";

// The performance sessions of the level that reached the double.
int uploadsOfPart(E2eSession& session, int partId)
{
    int count = 0;
    for (const QJsonValue entry : session.doubleRequest("GET", "/_double/journal").array())
    {
        const QJsonObject request = entry.toObject();
        if (request.value("method").toString() != "POST" || request.value("target").toString() != "/tracking/play-session")
            continue;
        const QJsonObject body = QJsonDocument::fromJson(request.value("body").toString().toUtf8()).object();
        count += body.value("playMode").toString() == "Performance" && body.value("chapterPartId").toInt() == partId ? 1 : 0;
    }
    return count;
}

// A signed-in user is asked for feedback once, over the main layout; declined when it comes.
void declineFeedbackIfAsked(E2eSession& session)
{
    if (session.waitFor("text=No Thanks", 5000).isValid())
    {
        session.click("text=No Thanks");
        session.waitUntilGone("text=No Thanks");
    }
}

struct GuestRun
{
    int summaryRods = 0;
    int courseRodsBefore = 0;
};

// A new user without an account (the pads on) plays First Grooves › Backbeat Stroll › Basic
// until it passes; ends on the summary in its guest form, with its Create Account button pressed.
void guestPassesAndAsksForAnAccount(E2eSession& session, GuestRun& run, const QString& shotPrefix)
{
    ASSERT_EQ(session.startError(), "");
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(openCoursesAsGuest(session));
    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 1));
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 1, "Backbeat Stroll"));
    EXPECT_EQ(popoverRods(session), 0);
    run.courseRodsBefore = session.textOf(courseCounter).section(' ', 0, 0).toInt();
    ASSERT_NO_FATAL_FAILURE(performAndPass(session, run.summaryRods, true));
    ASSERT_GT(run.summaryRods, 0);
    EXPECT_EQ(session.textOf(summaryPage + " > name=saveProgress"), "Save your progress by creating a free account");
    EXPECT_FALSE(session.find(summaryPage + " > name=songTitle").isValid()) << "a guest's summary names no song";
    session.screenshot(shotPrefix + "-guest-summary");
    EXPECT_EQ(uploadsOfPart(session, backbeatBasicPart), 0) << "a guest's run stays on the computer";
    ASSERT_TRUE(session.click(summaryPage + " > name=summaryPrimary")) << describeWindow(session); // Create Account
    ASSERT_TRUE(session.waitFor("name=createAccountScreen").isValid()) << describeWindow(session);
}

// Back on the summary once the account road is over: it shows the run as the account's, and the run went to
// the server once. Continue announces the rods; the chapter, its pop-up and the course show them, and so
// they do after a restart.
void accountKeepsTheGuestsRun(E2eSession& session, const GuestRun& run, const QString& shotPrefix)
{
    declineFeedbackIfAsked(session);
    ASSERT_TRUE(session.waitFor(summaryPage + " > name=songTitle").isValid()) << describeWindow(session);
    EXPECT_EQ(session.textOf(summaryPage + " > name=songTitle"), "Backbeat Stroll");
    EXPECT_FALSE(session.find(summaryPage + " > name=saveProgress").isValid()) << describeWindow(session);
    EXPECT_TRUE(E2eSession::waitUntil([&] { return session.textOf(summaryPage + " > name=summaryPrimary") == "Continue"; }))
        << describeWindow(session);
    EXPECT_EQ(session.property("tensionRods", summaryPage + " > name=tensionRods").toInt(), run.summaryRods);
    EXPECT_EQ(uploadsOfPart(session, backbeatBasicPart), 1);
    session.screenshot(shotPrefix + "-signed-in-summary");

    ASSERT_TRUE(session.click(summaryPage + " > name=summaryPrimary")) << describeWindow(session); // Continue
    ASSERT_TRUE(session.waitUntilGone(summaryPage)) << describeWindow(session);
    const QStringList rewards = readRewards(session);
    EXPECT_TRUE(rewards.contains(run.summaryRods == 1 ? QString("You've earned 1 tension rod.")
                                                      : QString("You've earned %1 tension rods.").arg(run.summaryRods)))
        << rewards.join(" | ").toStdString();
    const auto pathShows = [&] { return session.property("rodsText", backbeatDetails) == QString("%1 / 8").arg(run.summaryRods); };
    ASSERT_TRUE(E2eSession::waitUntil(pathShows)) << session.property("rodsText", backbeatDetails).toStdString();
    EXPECT_EQ(session.textOf(courseCounter).section(' ', 0, 0).toInt(), run.courseRodsBefore + run.summaryRods);
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 1, "Backbeat Stroll"));
    EXPECT_EQ(popoverRods(session), run.summaryRods);
    EXPECT_TRUE(E2eSession::waitUntil([&] { return storedBasicRods(session, 1)[12] == run.summaryRods; }))
        << storedBasicRods(session, 1)[12] << " rods stored";
    session.screenshot(shotPrefix + "-course-page");

    // Quit and come back: the course page reads what was stored.
    ASSERT_TRUE(session.restartProgram()) << session.programLog().toStdString();
    ASSERT_TRUE(session.waitFor("name=mainLayout").isValid()) << describeWindow(session);
    declineFeedbackIfAsked(session);
    ASSERT_NO_FATAL_FAILURE(openCourse(session, 1));
    ASSERT_TRUE(E2eSession::waitUntil(pathShows)) << session.property("rodsText", backbeatDetails).toStdString();
    EXPECT_EQ(session.textOf(courseCounter).section(' ', 0, 0).toInt(), run.courseRodsBefore + run.summaryRods);
    ASSERT_NO_FATAL_FAILURE(openChapter(session, 1, "Backbeat Stroll"));
    EXPECT_EQ(popoverRods(session), run.summaryRods);
    EXPECT_EQ(storedBasicRods(session, 1)[12], run.summaryRods);
    session.screenshot(shotPrefix + "-after-restart");
    EXPECT_EQ(uploadsOfPart(session, backbeatBasicPart), 1) << "the run went to the server once";
}

// The sign-up page's "Have an account? Log In" hands over to the log-in page: the summary waits for that one.
// The accounts: a learner, and a teacher with a classroom, followers and a kit of her own.
class GuestLogInFlow : public ::testing::TestWithParam<const char*>
{
};

TEST_P(GuestLogInFlow, AGuestWhoLogsInFromTheSummaryKeepsTheRun)
{
    E2eSession session(E2eSession::Options { .onboardingDone = true, .drumPads = true, .windowSize = QSize(1440, 900) });
    GuestRun run;
    const QString shots = QString("guest-log-in-") + QString(GetParam()).section('@', 0, 0);
    ASSERT_NO_FATAL_FAILURE(guestPassesAndAsksForAnAccount(session, run, shots));
    ASSERT_NO_FATAL_FAILURE(followLogInLink(session));
    ASSERT_NO_FATAL_FAILURE(logIn(session, GetParam(), "drumming1"));
    ASSERT_NO_FATAL_FAILURE(accountKeepsTheGuestsRun(session, run, shots));
}

INSTANTIATE_TEST_SUITE_P(CourseRunFlow, GuestLogInFlow, ::testing::Values("drummer44@tambrix.example", "demo@tambrix.example"));

// A new account, confirmed with the mailed code, from the summary; in the window's first size.
TEST(CourseRunFlow, AGuestWhoSignsUpFromTheSummaryKeepsTheRun)
{
    E2eSession session(E2eSession::Options { .onboardingDone = true, .drumPads = true });
    GuestRun run;
    ASSERT_NO_FATAL_FAILURE(guestPassesAndAsksForAnAccount(session, run, "guest-sign-up"));
    const QStringList values { "Gus Guest", "gus.guest@tambrix.example", "drumming1" };
    for (int i = 0; i < values.size(); ++i)
    {
        ASSERT_TRUE(session.click(QString("name=createAccountScreen > class=QLineEdit > index=%1").arg(i))) << describeWindow(session);
        ASSERT_TRUE(session.typeText(values[i]));
    }
    ASSERT_TRUE(session.click("name=termsRow > class=QLabel"));
    ASSERT_TRUE(session.click("name=createAccountButton"));
    ASSERT_TRUE(session.waitFor("name=codeBox1").isValid()) << describeWindow(session);
    const QJsonObject mailed = session.doubleRequest("GET", "/_double/last-code").object();
    ASSERT_EQ(mailed.value("email").toString(), "gus.guest@tambrix.example");
    ASSERT_TRUE(session.click("name=codeBox1"));
    ASSERT_TRUE(session.typeText(mailed.value("code").toString()));
    for (const char* page : { "communityUpdateScreen3", "communityUpdateScreen4" })
        ASSERT_TRUE(session.click(QString("name=%1 > name=onboardingSecondaryButton").arg(page))) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone("name=createAccountScreen")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(accountKeepsTheGuestsRun(session, run, "guest-sign-up"));
}

} // namespace
