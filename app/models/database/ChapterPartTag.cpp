/*
 * Converts a practice loop to and from its JSON map, throwing on the first column that cannot be
 * read.
 */
#include "ChapterPartTag.h"

#include "JsonFields.h"

ChapterPartTag ChapterPartTag::fromJson(const nlohmann::ordered_json& json)
{
    ChapterPartTag record;
    record.id = JsonFields::requiredInt(json, "id");
    record.partId = JsonFields::requiredInt(json, "part_id");
    record.note = JsonFields::requiredInt(json, "note");
    // The one column here that may be missing or null; it then reads as 0 and is written back as
    // 0.
    record.isCompleted = JsonFields::intOrZero(json, "is_completed");
    record.velocity = JsonFields::requiredInt(json, "velocity");
    return record;
}

nlohmann::ordered_json ChapterPartTag::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = id;
    json["part_id"] = partId;
    json["note"] = note;
    json["is_completed"] = isCompleted;
    json["velocity"] = velocity;
    return json;
}
