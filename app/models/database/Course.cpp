/*
 * Converts a course to and from its JSON map, with both directions covering the same twelve keys.
 * Descriptive columns must be present, while the progress counters and flags fall back to 0.
 */
#include "Course.h"

#include "JsonFields.h"

Course Course::fromJson(const nlohmann::ordered_json& json)
{
    Course record;
    record.id = JsonFields::requiredInt(json, "id");
    record.level = JsonFields::requiredInt(json, "level");
    record.title = JsonFields::qText(json, "title");
    record.description = JsonFields::qText(json, "description");
    record.summary = JsonFields::qText(json, "summary");
    record.chapterCount = JsonFields::requiredInt(json, "chapter_count");
    // From here to is_tutorial, null or a missing key gives 0, but a text such as "3" still
    // throws, because numbers are not parsed out of strings.
    record.earnedTensionRods = JsonFields::intOrZero(json, "earned_tension_rods");
    record.earnedDrumHeads = JsonFields::intOrZero(json, "earned_drum_heads");
    record.earnedDrumKeys = JsonFields::intOrZero(json, "earned_drum_keys");
    record.isFree = JsonFields::intOrZero(json, "is_free");
    record.isTutorial = JsonFields::intOrZero(json, "is_tutorial");
    // Null means no news and differs from an empty text, which is kept as "" and written back as
    // such.
    record.news = JsonFields::optionalQText(json, "news");
    return record;
}

nlohmann::ordered_json Course::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = id;
    json["level"] = level;
    json["title"] = title.toStdString();
    json["description"] = description.toStdString();
    json["summary"] = summary.toStdString();
    json["chapter_count"] = chapterCount;
    json["earned_tension_rods"] = earnedTensionRods;
    json["earned_drum_heads"] = earnedDrumHeads;
    json["earned_drum_keys"] = earnedDrumKeys;
    json["is_free"] = isFree;
    json["is_tutorial"] = isTutorial;
    json["news"] = JsonFields::textOrNull(news);
    return json;
}
