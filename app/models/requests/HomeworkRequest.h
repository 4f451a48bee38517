#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

// Body of a homework change: the complete new list of assigned chapter parts.
struct HomeworkRequest
{
    qint64 homeworkId = 0;
    std::vector<qint64> chapterPartIds;
    std::optional<QString> noteId;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "homeworkId", homeworkId },
            { "chapterPartIds", chapterPartIds },
            { "noteId", noteId ? nlohmann::ordered_json(noteId->toStdString()) : nlohmann::ordered_json(nullptr) },
        };
    }
};
