/*
 * Sends the events of courses, songs and practice settings by passing an event name and its values
 * to the catalogue's send. Nothing is stored and no result is returned. The values carry no names
 * at the call, so their order in the braces is what tells them apart.
 */
#include "CoursesAnalytics.h"

#include "AnalyticsCatalogue.h"

using AnalyticsCatalogue::send;

void CoursesAnalytics::bpmChanged() { send("bpmChanged"); }
void CoursesAnalytics::drumPlaybackVolumeChanged() { send("drumPlaybackVolumeChanged"); }
void CoursesAnalytics::drumVolumeChanged() { send("drumVolumeChanged"); }
void CoursesAnalytics::metronomeVolumeChanged() { send("metronomeVolumeChanged"); }
void CoursesAnalytics::instrumentalVolumeChanged() { send("instrumentalVolumeChanged"); }
void CoursesAnalytics::vocalVolumeChanged() { send("vocalVolumeChanged"); }

void CoursesAnalytics::practiceSong(const Chapter& c, ChapterLevel level)
{
    // The level goes between the chapter number and the song title as text, not as the
    // enumeration's number. performSong and songStatisticsTapped use the same order.
    send("practiceSong", { c.course, c.chapter, chapterLevelText(level), c.songName });
}

void CoursesAnalytics::performSong(const Chapter& c, ChapterLevel level)
{
    send("performSong", { c.course, c.chapter, chapterLevelText(level), c.songName });
}

void CoursesAnalytics::sectionLoopChanged() { send("sectionLoopChanged"); }
void CoursesAnalytics::chapterTapped(const QString& course, int chapter) { send("chapterTapped", { course, chapter }); }
void CoursesAnalytics::activitySwitchedInterval() { send("activitySwitchedInterval"); }
void CoursesAnalytics::activitySwitchedType(const QString& from, const QString& to) { send("activitySwitchedType", { from, to }); }

void CoursesAnalytics::songStatisticsTapped(const Chapter& c, ChapterLevel level)
{
    send("songStatisticsTapped", { c.course, c.chapter, chapterLevelText(level), c.songName });
}

// No level here, so the song title moves up to third place.
void CoursesAnalytics::songInfoTapped(const Chapter& c) { send("songInfoTapped", { c.course, c.chapter, c.songName }); }
void CoursesAnalytics::courseTapped(const QString& course) { send("courseTapped", { course }); }
void CoursesAnalytics::noteHighwayCancelled() { send("noteHighwayCancelled"); }
void CoursesAnalytics::activityTapped(bool signedIn) { send("activityTapped", { signedIn }); }
void CoursesAnalytics::coursesTapped(bool signedIn) { send("coursesTapped", { signedIn }); }

void CoursesAnalytics::performanceFinished(double score, const Chapter& c, ChapterLevel level)
{
    // The score comes first and shifts the chapter's values by one place. It is sent as given,
    // without clamping or rounding: 0.85 goes out as 0.85.
    send("performanceFinished", { score, c.course, c.chapter, chapterLevelText(level), c.songName });
}

void CoursesAnalytics::resetScore() { send("resetScore"); }
