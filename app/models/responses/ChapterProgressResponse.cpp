/*
 * Converts a stored attempt from JSON and back, under the same four keys. Reading is stricter than
 * a plain number check, and writing doubles keeps the decimal point, so finite measures written
 * here can be read again.
 */
#include "ChapterProgressResponse.h"

#include "utils/JsonReader.h"
#include "utils/JsonWriter.h"

namespace {

// Gives nullopt when the reader finds no value, and throws JsonFormatError for one that is not a
// floating-point number: 80.0 is accepted, 80 is refused.
std::optional<double> optionalReal(const JsonReader& reader, const char* key)
{
    const auto* value = reader.optional(key);
    if (value == nullptr)
        return std::nullopt;
    if (!value->is_number_float())
        throw JsonFormatError(std::string("ChapterProgressResponse: \"") + key + "\" must be a real");
    return value->get<double>();
}

using JsonWriter::orNull;

} // namespace

ChapterProgressResponse ChapterProgressResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ChapterProgressResponse");
    ChapterProgressResponse point;
    point.dynamicConsistency = optionalReal(reader, "dynamicConsistency");
    point.timingAccuracy = optionalReal(reader, "timingAccuracy");
    point.score = reader.requiredReal("score");
    point.timestamp = reader.requiredInt("timestamp");
    return point;
}

nlohmann::ordered_json ChapterProgressResponse::toJson() const
{
    return { { "dynamicConsistency", orNull(dynamicConsistency) }, { "timingAccuracy", orNull(timingAccuracy) },
        { "score", score }, { "timestamp", timestamp } };
}
