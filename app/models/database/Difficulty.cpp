/*
 * Converts a level's unlock state to and from its JSON map, keeping the level as the stored text.
 */
#include "Difficulty.h"

#include "JsonFields.h"

Difficulty Difficulty::fromJson(const nlohmann::ordered_json& json)
{
    Difficulty record;
    record.id = JsonFields::requiredInt(json, "id");
    record.unlocked = JsonFields::requiredInt(json, "unlocked");
    record.difficulty = JsonFields::qText(json, "difficulty");
    // Unlike the other columns, this one may be missing or null; the empty optional is written
    // back as null rather than 0.
    record.chapterId = JsonFields::optionalInt(json, "chapter_id");
    return record;
}

nlohmann::ordered_json Difficulty::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = id;
    json["unlocked"] = unlocked;
    json["difficulty"] = difficulty.toStdString();
    json["chapter_id"] = JsonFields::orNull(chapterId);
    return json;
}
