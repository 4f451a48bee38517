#pragma once

#include "IconPainter.h"

// The classroom pages' buttons: adding homework or a student, sending a note, adding, removing and playing
// an assigned part, and the tag filter.
class ClassroomIconPainter
{
public:
    explicit ClassroomIconPainter(const IconPainter& writer) : writer(writer) {}

    void writeAll() const;

private:
    const IconPainter& writer;
};
