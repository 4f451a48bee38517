#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

// One course of the course list (a row of `courses`); its JSON map has exactly the column names as keys.
struct Course
{
    int id = 0;
    int level = 0;
    QString title;
    QString description;
    QString summary;
    int chapterCount = 0;
    int earnedTensionRods = 0;
    int earnedDrumHeads = 0;
    int earnedDrumKeys = 0;
    int isFree = 0;
    int isTutorial = 0;
    std::optional<QString> news;

    static constexpr const char* table = "courses";

    // Fails with an error naming the key when a key is missing or holds another type.
    static Course fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const Course&) const = default;
};
