#pragma once

// A user's place in the classroom.
enum class ClassroomStatus
{
    none,
    teacher,
    student,
    invited,
};
