/*
 * Converts an assignment record to and from JSON under snake_case keys. Both directions spell out
 * the same seven keys, so a renamed key has to change in both.
 */
#include "Assignment.h"

#include "JsonFields.h"

Assignment Assignment::fromJson(const nlohmann::ordered_json& json)
{
    Assignment record;
    // The id may be absent, unlike the part id and the MIDI note, which are required.
    record.id = JsonFields::optionalInt(json, "id");
    record.deviceName = JsonFields::qText(json, "device_name");
    record.manufacturerName = JsonFields::optionalQText(json, "manufacturer_name");
    record.originalPresetName = JsonFields::optionalQText(json, "original_preset_name");
    record.assignmentPartId = JsonFields::requiredInt(json, "assignment_part_id");
    record.midiNote = JsonFields::requiredInt(json, "midi_note");
    record.isPreset = JsonFields::intOrZero(json, "is_preset");
    return record;
}

nlohmann::ordered_json Assignment::toJson() const
{
    // Starts as a null value and becomes an object with the first key assigned; the keys keep this
    // order.
    nlohmann::ordered_json json;
    json["id"] = JsonFields::orNull(id);
    json["device_name"] = deviceName.toStdString();
    json["manufacturer_name"] = JsonFields::textOrNull(manufacturerName);
    json["original_preset_name"] = JsonFields::textOrNull(originalPresetName);
    json["assignment_part_id"] = assignmentPartId;
    json["midi_note"] = midiNote;
    json["is_preset"] = isPreset;
    return json;
}
