#pragma once

// The courses tab's page in the tab bar: the courses screen over the shared course, appearance and user
// models, as long as the registry offers them.
namespace CoursesTab {

void registerPage();

} // namespace CoursesTab
