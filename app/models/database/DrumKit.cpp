/*
 * Converts a drum kit to and from its JSON map and picks the kit's display name for a locale.
 * Translation affects only the returned text; the stored name is what toJson writes.
 */
#include "DrumKit.h"

#include "JsonFields.h"

#include <QHash>
#include <QLocale>

DrumKit DrumKit::fromJson(const nlohmann::ordered_json& json)
{
    DrumKit record;
    record.id = JsonFields::optionalInt(json, "id");
    // A numeric value is turned into text, so 2 reads as "2"; null throws.
    record.korvantaVersion = QString::fromStdString(JsonFields::textOrNumber(json, "korvanta_version"));
    record.name = JsonFields::qText(json, "name");
    record.presetId = JsonFields::requiredInt(json, "preset_id");
    record.backendId = JsonFields::requiredInt(json, "backend_id");
    record.useHiHatGesture = JsonFields::requiredInt(json, "use_hi_hat_gesture");
    record.useSnareGesture = JsonFields::requiredInt(json, "use_snare_gesture");
    record.useRideGesture = JsonFields::requiredInt(json, "use_ride_gesture");
    record.leftHanded = JsonFields::requiredInt(json, "left_handed");
    // All three times must be valid ISO-8601 texts, otherwise the whole kit is rejected.
    record.created = JsonFields::requiredDate(json, "created");
    record.updated = JsonFields::requiredDate(json, "updated");
    record.accessed = JsonFields::requiredDate(json, "accessed");
    record.libraryId = JsonFields::requiredInt(json, "library_id");
    return record;
}

nlohmann::ordered_json DrumKit::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = JsonFields::orNull(id);
    json["korvanta_version"] = korvantaVersion.toStdString();
    json["name"] = name.toStdString();
    json["preset_id"] = presetId;
    json["backend_id"] = backendId;
    json["use_hi_hat_gesture"] = useHiHatGesture;
    json["use_snare_gesture"] = useSnareGesture;
    json["use_ride_gesture"] = useRideGesture;
    json["left_handed"] = leftHanded;
    // Milliseconds are always written, so a time read as 10:00:00Z goes out as 10:00:00.000Z.
    json["created"] = JsonFields::dateText(created);
    json["updated"] = JsonFields::dateText(updated);
    json["accessed"] = JsonFields::dateText(accessed);
    json["library_id"] = libraryId;
    return json;
}

QString DrumKit::translatedName(const QLocale& locale) const
{
    if (locale.language() != QLocale::Japanese)
        return name;
    // Built once, on the first call with a Japanese locale, then shared by later calls.
    static const QHash<QString, QString> japanese {
        { "Standard", QString::fromUtf8("標準") },
        { "Groove", QString::fromUtf8("グルーブ") },
        { "Jazz", QString::fromUtf8("ジャズ") },
        { "Rock", QString::fromUtf8("ロック") },
        { "Metal", QString::fromUtf8("メタル") },
    };
    // The match is exact and case-sensitive: "Jazz" gives "ジャズ", while "jazz" or "My Kit" comes
    // back unchanged through the default argument.
    return japanese.value(name, name);
}
