#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

// One chapter of a course, that is one song (a row of `chapters`); its JSON map has exactly the column names as keys.
struct Chapter
{
    int id = 0;
    int level = 0;
    QString title;
    QString description;
    std::optional<QString> bpms;
    double bpm = 0;
    QString timeSignatures;
    QString songTitle;
    QString artist;
    std::optional<int> courseId;
    int hasVocals = 0;
    int hasInstrumentals = 0;
    int hasAlbumArt = 0;
    int earnedBasicTensionRods = 0;
    int earnedModerateTensionRods = 0;
    int earnedDrumHead = 0;
    int recentlyUnlockedModerate = 0;
    int recentlyUnlockedChallenging = 0;
    std::optional<int> basicStudentUnlocked;
    std::optional<int> moderateStudentUnlocked;
    std::optional<int> challengingStudentUnlocked;

    static constexpr const char* table = "chapters";

    // Fails with an error naming the key when a key is missing or holds another type.
    static Chapter fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    // The album-art address of the chapter on the server with the given base URL.
    QString coverArt(const QString& baseUrl) const;

    bool operator==(const Chapter&) const = default;
};
