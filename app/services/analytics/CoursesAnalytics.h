#pragma once

#include "models/enums/ChapterLevel.h"

#include <QString>

// The events of courses, runs and activity. "course" is the course title, "chapter" the chapter's number in
// its course, "difficulty" the played level's name, "song_name" the chapter's song title.
class CoursesAnalytics
{
public:
    // The chapter a run or a tap is about.
    struct Chapter
    {
        QString course;
        int chapter = 0;
        QString songName;
    };

    static void bpmChanged();
    static void drumPlaybackVolumeChanged();
    static void drumVolumeChanged();
    static void metronomeVolumeChanged();
    static void instrumentalVolumeChanged();
    static void vocalVolumeChanged();
    static void practiceSong(const Chapter& chapter, ChapterLevel level);
    static void performSong(const Chapter& chapter, ChapterLevel level);
    static void sectionLoopChanged();
    static void chapterTapped(const QString& course, int chapter);
    static void activitySwitchedInterval();
    static void activitySwitchedType(const QString& from, const QString& to);
    static void songStatisticsTapped(const Chapter& chapter, ChapterLevel level);
    static void songInfoTapped(const Chapter& chapter);
    static void courseTapped(const QString& course);
    static void noteHighwayCancelled();
    static void activityTapped(bool signedIn);
    static void coursesTapped(bool signedIn);
    // The run's grade, 0 to 1.
    static void performanceFinished(double score, const Chapter& chapter, ChapterLevel level);
    static void resetScore();
};
