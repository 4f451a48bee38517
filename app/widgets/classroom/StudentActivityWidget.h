#pragma once

#include "models/responses/DetailedStudentEnrollmentResponse.h"

#include "ClassroomTile.h"

class QLabel;

// The student page's activity tile: playtime and last activity of the last seven days. The whole tile opens
// the student's activity page.
class StudentActivityWidget : public ClassroomTile
{
    Q_OBJECT
public:
    StudentActivityWidget(const DetailedStudentEnrollmentResponse& detail, std::function<void()> onOpen, QWidget* parent = nullptr);

    QString playtimeText() const;
    QString lastActivityText() const;

private:
    QLabel* playtime;
    QLabel* lastActivity;
};
