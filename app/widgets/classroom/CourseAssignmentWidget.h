#pragma once

#include "models/responses/CourseAssignmentResponse.h"

#include <QWidget>

class ChapterAssignmentWidget;
class DisclosureArrow;
class HomeworkModel;
class QLabel;
class QVBoxLayout;
class SkillTagFilterModel;

// One course in the assignment picker: its name (with a blue square while a part of it is assigned) opens
// into its chapters. Shown a course with another key than before, it collapses again.
class CourseAssignmentWidget : public QWidget
{
    Q_OBJECT
public:
    CourseAssignmentWidget(HomeworkModel& homework, SkillTagFilterModel& filter, QWidget* parent = nullptr);

    // The course's name followed directly by its level.
    static QString keyOf(const CourseAssignmentResponse& course) { return course.name + QString::number(course.level); }

    void setCourse(const CourseAssignmentResponse& course);
    const CourseAssignmentResponse& course() const { return shown; }
    bool isCollapsed() const { return collapsed; }
    bool isMarked() const;
    void toggle();
    std::vector<ChapterAssignmentWidget*> chapters() const;

private:
    void refreshMark();

    HomeworkModel& homework;
    SkillTagFilterModel& filter;
    CourseAssignmentResponse shown;
    QString key;
    std::vector<qint64> chapterIds;
    bool collapsed = true;
    QLabel* name = nullptr;
    QWidget* mark = nullptr;
    DisclosureArrow* arrow = nullptr;
    QWidget* chapterBox = nullptr;
    QVBoxLayout* chapterColumn = nullptr;
};
