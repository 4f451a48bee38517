#pragma once

#include "models/database/Chapter.h"
#include "models/database/Course.h"
#include "models/database/Tooltip.h"
#include "models/responses/HomeworkAssignmentResponse.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// Playing an assigned part from the student's homework page: the course is fetched and its chapters stored,
// then the course page opens at the assigned chapter and level, provided the homework page is still open.
// Each step is replaceable so the order and the page check can be followed on fakes.
class HomeworkPlayFlow
{
public:
    struct Steps
    {
        std::function<std::vector<Course>()> loadedCourses;
        std::function<std::vector<Tooltip>()> tooltips;
        std::function<QCoro::Task<>(int courseId)> fetchCourse;
        std::function<std::vector<Chapter>(int courseId)> storedChapters;
        std::function<void(std::vector<Chapter>)> updateChapters;
        std::function<void(QWidget* page, Course, std::vector<Tooltip>, int chapterIndex, QString levelName)> openCourse;
    };

    // The course model, the local database, the course service and the course page.
    static Steps standard();
    // What the homework page uses; tests replace it and restore it with reset().
    static Steps& shared();
    static void reset();

    // Without a loaded course of the assignment nothing happens. A failure of a step ends the flow quietly.
    static QCoro::Task<> play(QPointer<QWidget> page, HomeworkAssignmentResponse assignment, Steps steps);
};
