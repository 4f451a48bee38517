#pragma once

#include "models/responses/SkillTagResponse.h"

#include <memory>
#include <vector>

// One practice loop of a chapter part: its marker (note and velocity) in the song and its skill tags.
struct ChapterLoop
{
    int id = 0; // the chapter part tag row id
    int partId = 0;
    int note = 0;
    int velocity = 0;
    bool completed = false;
    // The cached tag objects themselves (a tag is the same tag only as the same object).
    std::vector<std::shared_ptr<const SkillTagResponse>> tags;
};
