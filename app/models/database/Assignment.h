#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

// One electronic-kit pad assignment: the note a kit sends and the drum part it plays (a row of `assignments`); its JSON map has exactly the column names as keys.
struct Assignment
{
    std::optional<int> id;
    QString deviceName;
    std::optional<QString> manufacturerName;
    std::optional<QString> originalPresetName;
    int assignmentPartId = 0;
    int midiNote = 0;
    int isPreset = 0;

    static constexpr const char* table = "assignments";

    // Fails with an error naming the key when a key is missing or holds another type.
    static Assignment fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const Assignment&) const = default;
};
