#pragma once

#include "models/database/Course.h"
#include "models/database/Tooltip.h"
#include "utils/LifeGuard.h"

#include <vector>

// What the course service and the practice tracking tell the courses model: the stored lists to show, and
// that the user's progress changed. The courses model implements it; tests pass a recording one.
class CourseModelUpdates
{
public:
    virtual ~CourseModelUpdates() = default;

    virtual void updateCourses(std::vector<Course> courses) = 0;
    // The server's list arrived but the disk refused to store it. Shown as it came unless the model keeps
    // its own.
    virtual void coursesNotStored(std::vector<Course> answer) { updateCourses(std::move(answer)); }
    virtual void updateTooltips(std::vector<Tooltip> tooltips) = 0;
    virtual void notifyListeners() = 0;

    // Taken before an answer for the model is awaited: the model may have gone when it comes.
    LifeGuard::Watch watch() const { return life.watch(); }

private:
    LifeGuard life;
};
