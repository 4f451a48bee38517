#pragma once

#include "IconPainter.h"

// The pictures of the profile pages and location editor: the placeholder face, the card rows' icons, the
// clear button of a chosen row, drawn as vector shapes.
class ProfileIconPainter
{
public:
    explicit ProfileIconPainter(const IconPainter& writer) : writer(writer) {}

    void writeAll() const;

private:
    const IconPainter& writer;
};
