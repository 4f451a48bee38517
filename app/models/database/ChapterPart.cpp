/*
 * Converts a chapter part to and from its JSON map; all four columns are mandatory, so a missing
 * key or null in any of them throws.
 */
#include "ChapterPart.h"

#include "JsonFields.h"

ChapterPart ChapterPart::fromJson(const nlohmann::ordered_json& json)
{
    ChapterPart record;
    record.id = JsonFields::requiredInt(json, "id");
    record.chapterId = JsonFields::requiredInt(json, "chapter_id");
    record.difficulty = JsonFields::qText(json, "difficulty");
    // A JSON true or false is accepted too and becomes 1 or 0; toJson writes the integer.
    record.unlocked = JsonFields::requiredInt(json, "unlocked");
    return record;
}

nlohmann::ordered_json ChapterPart::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = id;
    json["chapter_id"] = chapterId;
    json["difficulty"] = difficulty.toStdString();
    json["unlocked"] = unlocked;
    return json;
}
