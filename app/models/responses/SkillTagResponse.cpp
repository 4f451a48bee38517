/*
 * Converts a skill tag from and to JSON, with the same keys and type texts in both directions.
 */
#include "SkillTagResponse.h"

#include "utils/JsonReader.h"

SkillTagResponse SkillTagResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "SkillTagResponse");
    SkillTagResponse tag;
    tag.id = static_cast<int>(reader.requiredInt("id"));
    const QString type = reader.requiredString("type");
    // The match is exact and case-sensitive, so "groove" is refused. A new kind needs a branch
    // here and in toJson.
    if (type == QLatin1String("Groove"))
        tag.type = SkillTagType::groove;
    else if (type == QLatin1String("Fill"))
        tag.type = SkillTagType::fill;
    else
        throw JsonFormatError("SkillTagResponse: \"type\" must be Groove or Fill");
    tag.name = reader.requiredString("name");
    return tag;
}

nlohmann::ordered_json SkillTagResponse::toJson() const
{
    return { { "id", id }, { "type", type == SkillTagType::groove ? "Groove" : "Fill" }, { "name", name.toStdString() } };
}
