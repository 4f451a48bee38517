#pragma once

// Puts the classroom's pages and calls where the profile cards and the practice page reach them: the
// teacher's classroom, the student's own homework, the invitation answers and the skill-tag chip.
namespace ClassroomPages {

void install();

} // namespace ClassroomPages
