#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// Body of a homework note or reply.
struct HomeworkNoteRequest
{
    QString note;
    qint64 homeworkId = 0;

    nlohmann::ordered_json toJson() const
    {
        return {
            { "note", note.toStdString() },
            { "homeworkId", homeworkId },
        };
    }
};
