#pragma once

#include <QString>
#include <QUrl>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// One chapter in the homework assignment picker; a level without a part has no id.
struct ChapterAssignmentResponse
{
    qint64 courseId = 0;
    qint64 chapterId = 0;
    QString songTitle;
    qint64 level = 0;
    std::vector<qint64> basicTags;
    std::vector<qint64> moderateTags;
    std::vector<qint64> challengingTags;
    std::optional<qint64> basicId;
    std::optional<qint64> moderateId;
    std::optional<qint64> challengingId;

    static ChapterAssignmentResponse fromJson(const nlohmann::ordered_json& json);
    QUrl coverArt() const;
};
