/*
 * Each image kind goes through the same helper, which yields nothing for a missing or null key and
 * otherwise needs a version and release notes.
 */
#include "FirmwareUpdateResponse.h"

#include "utils/JsonReader.h"

namespace {

std::optional<FirmwareImageInfo> image(const JsonReader& reader, const char* key)
{
    const auto* value = reader.optional(key);
    if (value == nullptr)
        return std::nullopt;
    const JsonReader info(*value, "FirmwareImageInfo");
    return FirmwareImageInfo { static_cast<int>(info.requiredInt("version")), info.requiredString("releaseNotes") };
}

} // namespace

FirmwareUpdateResponse FirmwareUpdateResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "FirmwareUpdateResponse");
    // Filled by position: the members share one type, so a swapped line would compile and mix up
    // images.
    return { image(reader, "sensorApp"), image(reader, "sensorBoot"), image(reader, "relayApp"),
        image(reader, "relayBoot"), image(reader, "softDevice") };
}
