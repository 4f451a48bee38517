/*
 * Converts a tooltip to and from its JSON map; null in any column throws, whereas an empty text is
 * accepted as it stands.
 */
#include "Tooltip.h"

#include "JsonFields.h"

Tooltip Tooltip::fromJson(const nlohmann::ordered_json& json)
{
    Tooltip record;
    record.id = JsonFields::requiredInt(json, "id");
    record.text = JsonFields::qText(json, "text");
    record.sampleFile = JsonFields::qText(json, "sample_file");
    return record;
}

nlohmann::ordered_json Tooltip::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = id;
    json["text"] = text.toStdString();
    json["sample_file"] = sampleFile.toStdString();
    return json;
}
