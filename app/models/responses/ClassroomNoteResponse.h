#pragma once

#include <QDateTime>
#include <QString>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

// A homework note or reply; replies nest to any depth. Replies are shared, so a reply shown on a page is the
// record the classroom model later completes with the server's answer.
struct ClassroomNoteResponse
{
    QString id;
    QString note;
    QString name;
    QDateTime noteDate;
    bool teacherNote = false;
    std::vector<std::shared_ptr<ClassroomNoteResponse>> childrenNotes;

    static ClassroomNoteResponse fromJson(const nlohmann::ordered_json& json);
};
