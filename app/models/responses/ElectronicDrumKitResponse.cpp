#include "ElectronicDrumKitResponse.h"

#include "utils/JsonReader.h"

Assignment ElectronicDrumKitResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ElectronicDrumKitResponse");
    reader.requiredInt("id"); // checked, not kept: the stored row gets its own id
    Assignment preset;
    preset.deviceName = reader.requiredString("deviceName");
    preset.manufacturerName = reader.requiredString("manufacturerName");
    preset.assignmentPartId = static_cast<int>(reader.requiredInt("assignmentPartId"));
    preset.midiNote = static_cast<int>(reader.requiredInt("midiNote"));
    preset.isPreset = 1;
    return preset;
}
