#pragma once

#include <QString>
#include <QUrl>
#include <nlohmann/json.hpp>

// One chapter part assigned in a homework.
struct HomeworkAssignmentResponse
{
    qint64 chapterPartId = 0;
    qint64 courseId = 0;
    qint64 chapterId = 0;
    QString songTitle;
    QString courseName;
    qint64 chapterLevel = 0;
    QString difficulty;

    static HomeworkAssignmentResponse fromJson(const nlohmann::ordered_json& json);
    // The chapter's album art on the server selected now.
    QUrl coverArt() const;
};
