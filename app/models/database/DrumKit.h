#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

class QLocale;

// One virtual drum kit (a row of `drum_kits`); its JSON map has exactly the column names as keys.
struct DrumKit
{
    std::optional<int> id;
    QString korvantaVersion;
    QString name;
    int presetId = 0;
    int backendId = 0;
    int useHiHatGesture = 0;
    int useSnareGesture = 0;
    int useRideGesture = 0;
    int leftHanded = 0;
    QDateTime created;
    QDateTime updated;
    QDateTime accessed;
    int libraryId = 0;

    static constexpr const char* table = "drum_kits";

    // Fails with an error naming the key when a key is missing or holds another type.
    static DrumKit fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    // The kit's display name: the built-in kits have Japanese names; every other name shows as stored.
    QString translatedName(const QLocale& locale) const;

    bool operator==(const DrumKit&) const = default;
};
