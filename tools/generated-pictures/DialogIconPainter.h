#pragma once

#include "IconPainter.h"

// The pictures of the popups, sheets and tutorial bubbles: the profile actions, the confirmation pictures, the
// warning and alert signs, the saved tick and the bubble's arrow, drawn as vector shapes.
class DialogIconPainter
{
public:
    explicit DialogIconPainter(const IconPainter& writer) : writer(writer) {}

    void writeAll() const;

private:
    const IconPainter& writer;
};
