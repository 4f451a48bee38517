/*
 * Reads one preset assignment from JSON, narrowing the part id and the MIDI note to int without a
 * range check. The maker may be absent, but the device name may not.
 */
#include "ElectronicDrumKitResponse.h"

#include "utils/JsonReader.h"

ElectronicDrumKitResponse ElectronicDrumKitResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ElectronicDrumKitResponse");
    reader.requiredInt("id"); // checked, not kept: the stored row gets its own id
    ElectronicDrumKitResponse preset;
    preset.deviceName = reader.requiredString("deviceName");
    preset.manufacturerName = reader.optionalString("manufacturerName");
    preset.assignmentPartId = static_cast<int>(reader.requiredInt("assignmentPartId"));
    preset.midiNote = static_cast<int>(reader.requiredInt("midiNote"));
    return preset;
}
