#pragma once

#include "HeroElement.h"

#include <vector>

// A widget that draws shared elements itself (items of a picture rather than child widgets) lists them here.
// Plain widgets take part through the "heroTag" property instead (HeroController::setTag).
class HeroSource
{
public:
    virtual ~HeroSource() = default;
    virtual std::vector<HeroElement> heroElements() const = 0;
};
