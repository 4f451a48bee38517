#pragma once

#include "models/enums/AssignmentDifficulty.h"
#include "models/responses/CourseAssignmentResponse.h"

#include <QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class CourseAssignmentWidget;
class HomeworkModel;
class PageScaffold;
class QLabel;
class QVBoxLayout;
class SkillTagFilterModel;
class TambrixProgressIndicator;
class TambrixSegmentedControl;

// The teacher's picker of homework parts: every assignable course of the selected level segment, filtered by
// the tags chosen on the tag page, each opening into chapters and levels with a check box per level. The tag
// selection lasts until the picker goes.
class HomeworkAssignmentScreen : public QWidget
{
    Q_OBJECT
public:
    static inline const QString noCourses = QStringLiteral("No courses found with selected tags.");
    using Load = std::function<QCoro::Task<std::vector<CourseAssignmentResponse>>()>;

    // No loader means the classroom service's; no filter the shared one.
    explicit HomeworkAssignmentScreen(HomeworkModel& homework, SkillTagFilterModel* filter = nullptr, Load load = {}, QWidget* parent = nullptr);
    ~HomeworkAssignmentScreen() override;

    static QString titleFor(const HomeworkModel& homework);

    AssignmentDifficulty segment() const { return selected; }
    void selectSegment(AssignmentDifficulty segment);
    bool isLoading() const { return !courses.has_value(); }
    void openTags();

    PageScaffold* frame() const { return scaffold; }
    std::vector<CourseAssignmentWidget*> courseWidgets() const { return shown; }
    QLabel* emptyText() const { return empty; }

private:
    QCoro::Task<> loadCourses(Load load);
    void refreshTitle();
    void refreshBody();

    HomeworkModel& homework;
    SkillTagFilterModel& filter;
    AssignmentDifficulty selected = AssignmentDifficulty::beginner;
    std::optional<std::vector<CourseAssignmentResponse>> courses;
    PageScaffold* scaffold = nullptr;
    TambrixProgressIndicator* progress = nullptr;
    TambrixSegmentedControl* control = nullptr;
    QWidget* listBody = nullptr;
    QVBoxLayout* list = nullptr;
    QWidget* content = nullptr;
    QLabel* empty = nullptr;
    std::vector<CourseAssignmentWidget*> shown;
};
