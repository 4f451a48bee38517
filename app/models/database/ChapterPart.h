#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

// One level of a chapter as the server describes it (a row of `chapter_parts`); its JSON map has exactly the column names as keys.
struct ChapterPart
{
    int id = 0;
    int chapterId = 0;
    QString difficulty;
    int unlocked = 0;

    static constexpr const char* table = "chapter_parts";

    // Fails with an error naming the key when a key is missing or holds another type.
    static ChapterPart fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const ChapterPart&) const = default;
};
