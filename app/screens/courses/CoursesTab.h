#pragma once

#include <QCoroTask>

class CourseModel;
class LocalizationScope;
class QWidget;

namespace CoursesTab {

// The courses tab's page in the tab bar: the courses screen over the shared course, appearance and user
// models; none when the registry lacks the courses.
QWidget* buildPage(LocalizationScope& scope);

// The tab bar's link to the metal course.
void installMetalLink();

// The metal course's link: the course (fetched when the list lacks it), its chapters (fetched when none are
// stored), the stored tooltips, then its page directly above the main layout. Fails when there is no course
// or no network. The tab bar's hook calls it.
QCoro::Task<> openMetalCourse(QWidget* tabBar, CourseModel& courses);

} // namespace CoursesTab
