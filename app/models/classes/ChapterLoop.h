#pragma once

#include "models/responses/SkillTagResponse.h"

#include <vector>

// One practice loop of a chapter part: its marker (note and velocity) in the song and its skill tags.
struct ChapterLoop
{
    int id = 0; // the chapter part tag row id
    int partId = 0;
    int note = 0;
    int velocity = 0;
    bool completed = false;
    std::vector<SkillTagResponse> tags;
};
