#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <vector>

// A homework note or reply; replies nest to any depth.
struct ClassroomNoteResponse
{
    QString id;
    QString note;
    QString name;
    QDateTime noteDate;
    bool teacherNote = false;
    std::vector<ClassroomNoteResponse> childrenNotes;

    static ClassroomNoteResponse fromJson(const nlohmann::ordered_json& json);
};
