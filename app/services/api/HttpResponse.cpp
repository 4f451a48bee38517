/*
 * Parses the body without the JSON library's own exceptions, so malformed or empty input surfaces
 * as JsonFormatError.
 */
#include "HttpResponse.h"

#include "utils/JsonFormatError.h"

nlohmann::ordered_json HttpResponse::json() const
{
    auto parsed = nlohmann::ordered_json::parse(body.constBegin(), body.constEnd(), nullptr, false);
    if (parsed.is_discarded())
        throw JsonFormatError("answer: the body is not JSON");
    return parsed;
}
