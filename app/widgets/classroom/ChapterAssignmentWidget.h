#pragma once

#include "models/responses/ChapterAssignmentResponse.h"

#include <QWidget>

class ChapterPartAssignmentWidget;
class DisclosureArrow;
class HomeworkAssignmentWidget;
class HomeworkModel;
class SkillTagFilterModel;

// One chapter in the assignment picker: its row (marked while a part of it is assigned) opens into its
// levels.
class ChapterAssignmentWidget : public QWidget
{
    Q_OBJECT
public:
    ChapterAssignmentWidget(QString courseName, ChapterAssignmentResponse chapter, HomeworkModel& homework, SkillTagFilterModel& filter,
                            QWidget* parent = nullptr);

    bool isCollapsed() const { return collapsed; }
    void toggle();
    HomeworkAssignmentWidget* row() const { return header; }
    std::vector<ChapterPartAssignmentWidget*> parts() const;

private:
    void refreshMark();

    ChapterAssignmentResponse chapter;
    HomeworkModel& homework;
    bool collapsed = true;
    HomeworkAssignmentWidget* header = nullptr;
    DisclosureArrow* arrow = nullptr;
    QWidget* levels = nullptr;
};
