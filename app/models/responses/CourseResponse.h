#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// The server's course records, read strictly from the camelCase answers and written back with the same
// keys; the course store converts them into rows.

// One practice loop of a chapter part.
struct PartLoopResponse
{
    int id = 0;
    int note = 0;
    int velocity = 0;
    bool completed = false;
    std::vector<int> skillTagIds;

    static PartLoopResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

// One difficulty part of a chapter.
struct ChapterPartResponse
{
    int id = 0;
    QString difficulty; // "Basic", "Moderate" or "Challenging"
    bool unlocked = false;
    std::vector<PartLoopResponse> loops;

    static ChapterPartResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

// One chapter, that is one song of a course.
struct ChapterResponse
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
    std::optional<std::vector<ChapterPartResponse>> parts;

    static ChapterResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

// One course; its chapters come only with the answer of one course.
struct CourseResponse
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
    std::vector<ChapterResponse> chapters;

    static CourseResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct TooltipResponse
{
    int id = 0;
    QString text;
    QString sampleFile;

    static TooltipResponse fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};
