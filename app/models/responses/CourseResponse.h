#pragma once

#include "services/database/CourseContent.h"

#include <nlohmann/json.hpp>

// The server's course records, read strictly into the content that the course store takes, and written back
// with the same keys.
class CourseResponse
{
public:
    using Json = nlohmann::ordered_json;

    static CourseContent fromJson(const Json& json);
    static Json toJson(const CourseContent& course);
};

class ChapterResponse
{
public:
    using Json = nlohmann::ordered_json;

    static ChapterContent fromJson(const Json& json);
    static Json toJson(const ChapterContent& chapter);
};

class TooltipResponse
{
public:
    using Json = nlohmann::ordered_json;

    static TooltipContent fromJson(const Json& json);
    static Json toJson(const TooltipContent& tooltip);
};
