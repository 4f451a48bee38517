#pragma once

#include "models/responses/DetailedStudentEnrollmentResponse.h"

#include "ClassroomTile.h"

class HomeworkActivityWidget;

// The student page's homework tile: each part of the active homework with the student's figures on it, or a
// note that nothing was played. The whole tile opens the homework page.
class StudentHomeworkWidget : public ClassroomTile
{
    Q_OBJECT
public:
    static inline const QString nothingPlayed = QStringLiteral("No assignments played in the last 7 days");

    StudentHomeworkWidget(const DetailedStudentEnrollmentResponse& detail, std::function<void()> onOpen, QWidget* parent = nullptr);

    std::vector<HomeworkActivityWidget*> activities() const;
};
