#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the course content store takes of the server's course records; the course service fills these from
// its answers and the store converts them into rows.

struct LoopContent
{
    int id = 0;
    int note = 0;
    int velocity = 0;
    bool completed = false;
    std::vector<int> skillTagIds;
};

struct ChapterPartContent
{
    int id = 0;
    QString difficulty; // "Basic", "Moderate" or "Challenging"
    bool unlocked = false;
    std::vector<LoopContent> loops;
};

struct ChapterContent
{
    int id = 0;
    int level = 0;
    QString title;
    QString description;
    QString bpms;
    double bpm = 0;
    QString songTitle;
    QStringList timeSignatures;
    QString artist;
    bool hasVocals = false;
    bool hasInstrumentals = false;
    bool hasAlbumArt = false;
    int earnedBasicTensionRods = 0;
    int earnedModerateTensionRods = 0;
    bool drumHead = false;
    std::optional<bool> basicStudentUnlocked;
    std::optional<bool> moderateStudentUnlocked;
    std::optional<bool> challengingStudentUnlocked;
    std::optional<std::vector<ChapterPartContent>> parts;
};

struct CourseContent
{
    int id = 0;
    int level = 0;
    QString title;
    QString description;
    std::optional<QString> summary;
    int chapterCount = 0;
    int earnedTensionRods = 0;
    int earnedDrumHeads = 0;
    int earnedDrumKeys = 0;
    std::optional<QString> news;
    std::optional<bool> free;
    std::optional<bool> tutorial;
    std::vector<ChapterContent> chapters;
};

struct TooltipContent
{
    int id = 0;
    QString text;
    QString sampleFile;
};
