/*
 * Converts a queued request to and from its JSON map; the id may be empty, but url, method and
 * type must be present.
 */
#include "FailedRequest.h"

#include "JsonFields.h"

FailedRequest FailedRequest::fromJson(const nlohmann::ordered_json& json)
{
    FailedRequest record;
    record.id = JsonFields::optionalInt(json, "id");
    record.url = JsonFields::qText(json, "url");
    record.method = JsonFields::qText(json, "method");
    // Null means no body and stays distinct from an empty body, which is written back as "".
    record.body = JsonFields::optionalQText(json, "body");
    record.type = JsonFields::requiredInt(json, "type");
    return record;
}

nlohmann::ordered_json FailedRequest::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = JsonFields::orNull(id);
    json["url"] = url.toStdString();
    json["method"] = method.toStdString();
    json["body"] = JsonFields::textOrNull(body);
    json["type"] = type;
    return json;
}
