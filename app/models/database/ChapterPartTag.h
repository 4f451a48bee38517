#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

// One practice loop of a chapter part (a row of `chapter_part_tags`); its JSON map has exactly the column names as keys.
struct ChapterPartTag
{
    int id = 0;
    int partId = 0;
    int note = 0;
    int isCompleted = 0;
    int velocity = 0;

    static constexpr const char* table = "chapter_part_tags";

    // Fails with an error naming the key when a key is missing or holds another type.
    static ChapterPartTag fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const ChapterPartTag&) const = default;
};
