#pragma once

#include "ProfileResponse.h"

#include <nlohmann/json.hpp>

// One row of a chapter level's high-score table. The answer's other counts are checked for their type but
// not kept.
struct HighscoreEntryResponse
{
    ProfileResponse profile;
    double score = 0;
    qint64 densePosition = 0;

    static HighscoreEntryResponse fromJson(const nlohmann::ordered_json& json);
};
