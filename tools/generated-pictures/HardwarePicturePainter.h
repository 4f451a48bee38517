#pragma once

#include "IconPainter.h"

// The second-generation sensor pages' pictures: the device-information and gesture icons of the hub and the
// six playing-style tiles of the foot page (soft, medium and hard, each plain and selected).
class HardwarePicturePainter
{
public:
    explicit HardwarePicturePainter(const IconPainter& icons) : icons(icons) {}
    void writeAll() const;

private:
    const IconPainter& icons;
};
