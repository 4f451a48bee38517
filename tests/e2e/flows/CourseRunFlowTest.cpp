#include "E2eSession.h"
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

#include <gtest/gtest.h>

#include <iostream>

#include <algorithm>
#include <chrono>
#include <cmath>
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
    std::vector<Steady::time_point> starts;
    while (int(starts.size()) < readings && Steady::now() < deadline)
    {
        bool ok = false;
        const double judging = session.property("judgingTime", "name=playAlongWidget").toDouble(&ok);
        const Steady::time_point after = Steady::now();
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
TEST(CourseRunFlow, ALevelPlayedWithKeysEndsOnTheSummaryWithTheGradeItsHitsEarnAndReachesTheServer)
{
    E2eSession session({});
    ASSERT_EQ(session.startError(), "");
    ASSERT_NO_FATAL_FAILURE(signIn(session, "drummer1@tambrix.example", "drumming1"));
    ASSERT_NO_FATAL_FAILURE(walkOnboardingWithoutDevice(session));
    // A signed-in user is asked for feedback over the main layout once, above the tab bar's tutorial; the
    // user declines, then walks the tutorial.
    ASSERT_TRUE(session.click("text=No Thanks")) << describeWindow(session);
    ASSERT_TRUE(session.waitUntilGone("text=No Thanks")) << describeWindow(session);
    ASSERT_NO_FATAL_FAILURE(walkTabBarTutorial(session));
    ASSERT_NO_FATAL_FAILURE(backFromCoursePage(session));

    ASSERT_NO_FATAL_FAILURE(openFirstChapterOfCourse(session, 1));
    EXPECT_EQ(session.textOf("name=ChapterPopoverWidget > class=StyledText"), "Steady Beat");
    session.screenshot("course-run-levels");

    // The basic level's first page; the engine's output is recorded from before the run.
    session.startRecording();
    ASSERT_TRUE(session.waitForMoreRecordedSound(0.3));
    const Steady::time_point recordingFrom = Steady::now() - std::chrono::milliseconds(300);
    ASSERT_TRUE(session.click("name=ChapterPopoverWidget > name=performButton")) << describeWindow(session);
    ASSERT_TRUE(session.waitFor("name=playAlongScreen > name=playAlongWidget").isValid()) << describeWindow(session);
    // The side panel's small kit is the real on-screen kit, and nothing in the run stands in for a piece.
    EXPECT_TRUE(session.find("name=highwayBottom > name=highwayKitBox > name=drumKit").isValid()) << describeWindow(session);
    EXPECT_EQ(standInsShown(session), QStringList());
    // The count-in, then the song: its clock runs from 0 at the first note.
    ASSERT_TRUE(E2eSession::waitUntil([&] { return judgingTimeNow(session) >= 0.3; }))
        << "the song never started: " << session.property("judgingTime", "name=playAlongWidget").toStdString();

    // Each hit is timed from the song clock read again in the gap before it (while there is time), so a
    // clock that drifts or falls behind after a stall moves the script with it.
    const std::vector<Midi> notes = songNotes();
    std::optional<Steady::time_point> songStart = songStartOnSteadyClock(session, Steady::now() + std::chrono::milliseconds(500));
    ASSERT_TRUE(songStart.has_value());
    for (const Midi& note : notes)
    {
        if (leftAlone(note.index))
            continue;
        const Steady::time_point readUntil = at(*songStart, note.timestamp) - std::chrono::milliseconds(150);
        if (const auto again = songStartOnSteadyClock(session, readUntil))
            songStart = again;
        const Steady::time_point due = at(*songStart, note.timestamp);
        ASSERT_GT(due - Steady::now(), std::chrono::milliseconds(10)) << "the script fell behind the song at " << note.timestamp;
        ASSERT_TRUE(session.pressKeysAt({ { keyFor(note.note), due } }));
        if (note.index == 8)
            session.snapshot("course-run-playing");
    }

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
    ASSERT_TRUE(E2eSession::waitUntil([&] {
        if (session.waitUntilGone("name=tutorialDialog", 1500))
            return true;
        session.click("name=tutorialDialog > name=tutorialButton", 2000);
        return false;
    })) << describeWindow(session);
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
    QFile::remove(QString(TAMBRIX_E2E_SCREENS) + "/course-run.wav");
    QFile::copy(recording, QString(TAMBRIX_E2E_SCREENS) + "/course-run.wav");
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

} // namespace
