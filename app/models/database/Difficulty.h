#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

#include "models/enums/ChapterLevel.h"

// The unlock state of one level of a chapter (a row of `difficulties`); its JSON map has exactly the column names as keys.
struct Difficulty
{
    int id = 0;
    int unlocked = 0;
    QString difficulty;
    std::optional<int> chapterId;

    static constexpr const char* table = "difficulties";

    // Fails with an error naming the key when a key is missing or holds another type.
    static Difficulty fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    ChapterLevel level() const { return chapterLevelFromText(difficulty); }

    bool operator==(const Difficulty&) const = default;
};
