/*
 * Converts a chapter between its row, held as a JSON map, and the struct, and builds its album-art
 * address. fromJson reads through the strict JsonFields helpers, so the first bad value throws and
 * no partly filled record is returned. toJson writes the same set of keys, with null for an empty
 * optional. A new column has to be added to both, or its value is lost on a round trip.
 */
#include "Chapter.h"

#include "JsonFields.h"

Chapter Chapter::fromJson(const nlohmann::ordered_json& json)
{
    Chapter record;
    record.id = JsonFields::requiredInt(json, "id");
    record.level = JsonFields::requiredInt(json, "level");
    record.title = JsonFields::qText(json, "title");
    record.description = JsonFields::qText(json, "description");
    record.bpms = JsonFields::optionalQText(json, "bpms");
    record.bpm = JsonFields::requiredReal(json, "bpm");
    // The row may hold a bare number here: 4 is read as "4", while null or a missing key throws.
    // toJson writes the value back as text, not as a number.
    record.timeSignatures = QString::fromStdString(JsonFields::textOrNumber(json, "time_signatures"));
    record.songTitle = JsonFields::qText(json, "song_title");
    record.artist = JsonFields::qText(json, "artist");
    record.courseId = JsonFields::optionalInt(json, "course_id");
    // From this column to recently_unlocked_challenging, a missing key or null reads as 0. toJson
    // then writes 0, so the null does not survive a round trip.
    record.hasVocals = JsonFields::intOrZero(json, "has_vocals");
    record.hasInstrumentals = JsonFields::intOrZero(json, "has_instrumentals");
    record.hasAlbumArt = JsonFields::intOrZero(json, "has_album_art");
    record.earnedBasicTensionRods = JsonFields::intOrZero(json, "earned_basic_tension_rods");
    record.earnedModerateTensionRods = JsonFields::intOrZero(json, "earned_moderate_tension_rods");
    record.earnedDrumHead = JsonFields::intOrZero(json, "earned_drum_head");
    record.recentlyUnlockedModerate = JsonFields::intOrZero(json, "recently_unlocked_moderate");
    record.recentlyUnlockedChallenging = JsonFields::intOrZero(json, "recently_unlocked_challenging");
    // These three stay optional, so null remains distinct from 0 when read and when written.
    record.basicStudentUnlocked = JsonFields::optionalInt(json, "basic_student_unlocked");
    record.moderateStudentUnlocked = JsonFields::optionalInt(json, "moderate_student_unlocked");
    record.challengingStudentUnlocked = JsonFields::optionalInt(json, "challenging_student_unlocked");
    return record;
}

nlohmann::ordered_json Chapter::toJson() const
{
    nlohmann::ordered_json json;
    json["id"] = id;
    json["level"] = level;
    json["title"] = title.toStdString();
    json["description"] = description.toStdString();
    json["bpms"] = JsonFields::textOrNull(bpms);
    json["bpm"] = bpm;
    json["time_signatures"] = timeSignatures.toStdString();
    json["song_title"] = songTitle.toStdString();
    json["artist"] = artist.toStdString();
    json["course_id"] = JsonFields::orNull(courseId);
    json["has_vocals"] = hasVocals;
    json["has_instrumentals"] = hasInstrumentals;
    json["has_album_art"] = hasAlbumArt;
    json["earned_basic_tension_rods"] = earnedBasicTensionRods;
    json["earned_moderate_tension_rods"] = earnedModerateTensionRods;
    json["earned_drum_head"] = earnedDrumHead;
    json["recently_unlocked_moderate"] = recentlyUnlockedModerate;
    json["recently_unlocked_challenging"] = recentlyUnlockedChallenging;
    json["basic_student_unlocked"] = JsonFields::orNull(basicStudentUnlocked);
    json["moderate_student_unlocked"] = JsonFields::orNull(moderateStudentUnlocked);
    json["challenging_student_unlocked"] = JsonFields::orNull(challengingStudentUnlocked);
    return json;
}

QString Chapter::coverArt(const QString& baseUrl) const
{
    // A chapter without a course uses 0 in the course position: id 12 gives baseUrl +
    // "/courses/0/chapters/12/album-art". The slash after the base is added here, so a base URL
    // that already ends in one would yield two.
    return baseUrl + "/courses/" + QString::number(courseId.value_or(0)) + "/chapters/" + QString::number(id) + "/album-art";
}
