/*
 * Checks the small data types a run is built from: section markers and their names, the equality
 * and text of notes, the lane and colour of a drum, and the classes and debug texts of the
 * enumerations. Most cases are tables that compare a number with its expected result, including
 * numbers just outside the valid range. Names meant for the user are compared with the loaded
 * English catalogue, which the fixture provides through a widget.
 */
#include "LocalizationScope.h"
#include "models/enums/MidiVelocity.h"
#include "models/enums/PlayAlongMode.h"
#include "models/enums/RunEnumDebugTexts.h"
#include "models/enums/TimingAccuracyExtension.h"
#include "models/run/DrumLanes.h"
#include "models/run/Midi.h"
#include "models/run/NoteHit.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

class RunDataTest : public ::testing::Test
{
protected:
    // The scope is created on this widget, so the widget has to be declared before it.
    QWidget root;
    LocalizationScope* scope = new LocalizationScope(&root, { "en" });
    const AppLocalizations& texts() const { return scope->localizations(); }

    // The values are index, start, duration, note and velocity. A marker is an ordinary note whose
    // number names a section, so only the number and the start vary here.
    static Midi marker(int note, double start = 0) { return Midi { 1, start, 4, note, 0 }; }
};

TEST_F(RunDataTest, markerNamesComeFromTheCatalogueAndOtherNumbersNameNothing)
{
    struct Case
    {
        int note;
        QString name;
    };
    // Names end at 25. Marker 28 does start a section but has no name, so callers have to cope
    // with an empty one.
    const Case cases[] = {
        { 1, texts().sectionIntro() },
        { 2, texts().sectionIntroLoop() },
        { 6, texts().sectionVerseFills() },
        { 10, texts().sectionChorus() },
        { 24, texts().sectionOutroFills() },
        { 25, texts().sectionTransition() },
        { 0, QString() },
        { 26, QString() },
        { 27, QString() },
        { 28, QString() },
        { 29, QString() },
        { -1, QString() },
    };
    for (const Case& c : cases)
        EXPECT_EQ(marker(c.note).noteName(texts()), c.name) << c.note;
    // Ties one name to its real text. The comparisons above use the catalogue on both sides and
    // would also pass if its texts were empty.
    EXPECT_EQ(texts().sectionIntro(), "Intro");
}

TEST_F(RunDataTest, sectionStartsAreTheFirstOfEachGroupOfThreeAndMarker28)
{
    for (int note = -1; note <= 40; ++note)
    {
        // The starts run 1, 4, 7 up to 22. The next step, 25, would fit the pattern but is no
        // start, while 28 is one.
        const bool expected = note == 1 || note == 4 || note == 7 || note == 10 || note == 13 || note == 16 || note == 19
            || note == 22 || note == 28;
        EXPECT_EQ(marker(note).isSectionStart(), expected) << note;
    }
}

TEST_F(RunDataTest, jazzNamesAndSectionLetters)
{
    EXPECT_EQ(marker(10).noteNameJazz(texts()), "A");
    EXPECT_EQ(marker(16).noteNameJazz(texts()), "B");
    EXPECT_EQ(marker(22).noteNameJazz(texts()), texts().sectionOutro());

    // Outside jazz the letter counts the section's position, 0 for A and 2 for C, whatever the
    // marker is. In jazz the marker decides and the position, 5 below, is ignored; a marker
    // without a letter gives a dash.
    EXPECT_EQ(marker(4).getSectionLetter(0, false), "A");
    EXPECT_EQ(marker(4).getSectionLetter(2, false), "C");
    const std::pair<int, QString> jazzLetters[] = { { 1, "I" }, { 4, "C" }, { 10, "A" }, { 16, "B" }, { 22, "O" }, { 7, "-" } };
    for (const auto& [note, letter] : jazzLetters)
        EXPECT_EQ(marker(note).getSectionLetter(5, true), letter) << note;
}

TEST_F(RunDataTest, startTimesReadAsWholeMinutesAndSeconds)
{
    // Fractions are cut off, not rounded, so 59.999 stays at 00:59. Minutes run on past the hour:
    // 3725 s is 62 * 60 + 5, shown as 62:05.
    const std::pair<double, QString> cases[] = { { 75.9, "01:15" }, { 3725.4, "62:05" }, { 0, "00:00" }, { 59.999, "00:59" } };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(marker(1, seconds).timeStampFormatted(), text) << seconds;
}

// Only the index counts for equality. A copy with a changed start or duration is still the same
// note, so comparing two notes can't reveal such a change.
TEST_F(RunDataTest, notesWithTheSameIndexAreTheSameNote)
{
    EXPECT_EQ((Midi { 3, 1.0, 0.1, 38, 90 }), (Midi { 3, 7.5, 0.2, 42, 20 }));
    EXPECT_NE((Midi { 3, 1.0, 0.1, 38, 90 }), (Midi { 4, 1.0, 0.1, 38, 90 }));
    EXPECT_EQ((Midi { 3, 1.5, 0.25, 38, 90 }).debugText(), "Midi{index: 3, timestamp: 1.5, duration: 0.25, note: 38, velocity: 90}");
}

TEST_F(RunDataTest, laneAndColourTable)
{
    struct Case
    {
        int note;
        int lane;
        QColor color;
        bool judged;
    };
    // White with zero alpha, which is not equal to Qt::transparent, as that is black with zero
    // alpha.
    const QColor transparent(255, 255, 255, 0);
    // Lane, colour and judging are separate. 37 has a lane but no visible colour, 146 has both but
    // isn't judged, and an unknown number falls to lane 0, the lane of 49. The lane alone
    // therefore doesn't tell whether a drum is known.
    const Case cases[] = {
        { 36, 3, QColor(0, 217, 0), true },
        { 37, 2, transparent, false },
        { 38, 2, QColor(0, 127, 213), true },
        { 41, 6, QColor(222, 131, 222), true },
        { 42, 1, QColor(123, 0, 204), true },
        { 44, 1, QColor(229, 135, 135), true },
        { 45, 5, QColor(255, 153, 0), true },
        { 46, 1, QColor(123, 0, 204), true },
        { 49, 0, QColor(127, 127, 221), true },
        { 50, 4, QColor(255, 206, 0), true },
        { 51, 7, QColor(0, 217, 159), true },
        { 53, 7, QColor(0, 217, 159), true },
        { 146, 1, QColor(123, 0, 204), false },
        { 43, 0, transparent, false },
        { 0, 0, transparent, false },
    };
    for (const Case& c : cases)
    {
        NoteHit hit;
        hit.setNote(c.note);
        EXPECT_EQ(hit.position, c.lane) << c.note;
        EXPECT_EQ(hit.color, c.color) << c.note;
        EXPECT_EQ(hit.color.alpha(), c.color.alpha()) << c.note;
        EXPECT_EQ(DrumLanes::isJudged(c.note), c.judged) << c.note;
    }
}

// The matched note decides before the drum that was hit: a pedal stroke that took a closed hi-hat
// note is not a foot note, while a snare stroke that took a kick is. Only without a match does the
// hit drum itself count.
TEST_F(RunDataTest, footNotesGoByTheMatchedNoteWhenThereIsOne)
{
    NoteHit pedalOnClosedHat;
    pedalOnClosedHat.setNote(44);
    pedalOnClosedHat.midi = Midi { 0, 1, 0.1, 42, 100 };
    EXPECT_FALSE(pedalOnClosedHat.isFootNote());

    NoteHit misplayedKick;
    misplayedKick.setNote(36);
    EXPECT_TRUE(misplayedKick.isFootNote());

    NoteHit snareOnKick;
    snareOnKick.setNote(38);
    snareOnKick.midi = Midi { 0, 1, 0.1, 36, 100 };
    EXPECT_TRUE(snareOnKick.isFootNote());
}

TEST_F(RunDataTest, velocityClassesAndNames)
{
    // Both ends of the normal range, 80 and 110, belong to it.
    EXPECT_EQ(midiVelocityOf(79), MidiVelocity::soft);
    EXPECT_EQ(midiVelocityOf(80), MidiVelocity::normal);
    EXPECT_EQ(midiVelocityOf(110), MidiVelocity::normal);
    EXPECT_EQ(midiVelocityOf(111), MidiVelocity::hard);

    EXPECT_EQ(timingAccuracyTranslatedName(TimingAccuracy::late, texts()), texts().hitLate());
    EXPECT_EQ(timingAccuracyDebugText(TimingAccuracy::perfect), "TimingAccuracy.perfect");
    EXPECT_EQ(playAlongModeFullName(PlayAlongMode::practice, texts()), texts().freePracticeModeName());
    EXPECT_FALSE(playAlongModeFullName(PlayAlongMode::tutorial, texts()).isEmpty());
}

// The expected texts are written out in full, so renaming a member's text has to be repeated here.
TEST_F(RunDataTest, everyEnumerationsDebugTextIsItsNameAPointAndTheMember)
{
    const std::vector<std::pair<QString, QString>> cases {
        { timingAccuracyDebugText(TimingAccuracy::missed), "TimingAccuracy.missed" },
        { timingAccuracyDebugText(TimingAccuracy::misplayed), "TimingAccuracy.misplayed" },
        { midiVelocityDebugText(MidiVelocity::soft), "MidiVelocity.soft" },
        { midiVelocityDebugText(MidiVelocity::hard), "MidiVelocity.hard" },
        { playAlongModeDebugText(PlayAlongMode::performance), "PlayAlongMode.performance" },
        { playAlongModeDebugText(PlayAlongMode::tutorial), "PlayAlongMode.tutorial" },
        { playbackTypeDebugText(PlaybackType::countdown), "PlaybackType.countdown" },
        { playbackTypeDebugText(PlaybackType::paused), "PlaybackType.paused" },
        { practiceModeDebugText(PracticeMode::guidedPractice), "PracticeMode.guidedPractice" },
        { practiceModeDebugText(PracticeMode::freePractice), "PracticeMode.freePractice" },
    };
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}

} // namespace
