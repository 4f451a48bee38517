/*
 * Checks the JSON form of request and response records without a server or database. One complete
 * chapter serves as the good sample: it must survive reading and writing unchanged, and copies
 * with a single fault must be rejected. The remaining tests look at what the writers produce for
 * skill tags, kit settings and device ids.
 */
#include "models/requests/DrumKitUpdateRequest.h"
#include "models/requests/FirmwareUpdateRequest.h"
#include "models/responses/CourseResponse.h"
#include "models/responses/SkillTagResponse.h"
#include "utils/JsonFormatError.h"

#include <gtest/gtest.h>

namespace {

using Json = nlohmann::ordered_json;

// A chapter the reader accepts, built anew on each call so that tests can damage their copy. The
// unlock flags include both null and true, which makes the round trip cover absent as well as
// present values.
Json chapterJson()
{
    return { { "id", 11 }, { "level", 1 }, { "title", "t" }, { "description", "d" }, { "bpms", "96, 120" }, { "bpm", 120.5 },
        { "songTitle", "s" }, { "timeSignatures", { "4/4", "6/8" } }, { "artist", "a" }, { "hasVocals", true },
        { "hasInstrumentals", true }, { "hasAlbumArt", false }, { "earnedBasicTensionRods", 1 }, { "earnedModerateTensionRods", 0 },
        { "drumHead", false }, { "basicStudentUnlocked", nullptr }, { "moderateStudentUnlocked", true },
        { "challengingStudentUnlocked", nullptr },
        { "parts", { { { "id", 101 }, { "difficulty", "Basic" }, { "unlocked", true },
                       { "loops", { { { "id", 1011 }, { "note", 2 }, { "velocity", 100 }, { "completed", false }, { "skillTagIds", { 1, 2 } } } } } } } } };
}

} // namespace

TEST(CourseRecordsTest, ChapterWriterGivesBackWhatTheReaderTook)
{
    const ChapterResponse chapter = ChapterResponse::fromJson(chapterJson());
    // ordered_json compares object members in sequence, so the writer has to keep the key order of
    // the sample as well as its values.
    EXPECT_EQ(chapter.toJson(), chapterJson());
    ASSERT_TRUE(chapter.parts.has_value());
    EXPECT_EQ((*chapter.parts)[0].loops[0].skillTagIds, (std::vector<int> { 1, 2 }));
}

TEST(CourseRecordsTest, RequiredKeysAndTypesAreChecked)
{
    // Each entry replaces one good value with a near miss: a number as text, a single string for a
    // list, 1 for a boolean, an object for an array, and a real number for an integer id.
    const std::pair<const char*, Json> faults[] = {
        { "bpm", "120" },
        { "timeSignatures", "4/4" },
        { "hasVocals", 1 },
        { "parts", Json::object() },
        { "id", 11.0 },
    };
    for (const auto& [key, value] : faults)
    {
        // Starts from a fresh sample, so every pass carries exactly one fault and a throw can be
        // put down to that key.
        Json chapter = chapterJson();
        chapter[key] = value;
        EXPECT_THROW(ChapterResponse::fromJson(chapter), JsonFormatError) << key;
    }
    Json withoutLoops = chapterJson();
    withoutLoops["parts"][0].erase("loops");
    EXPECT_THROW(ChapterResponse::fromJson(withoutLoops), JsonFormatError) << "a part's loops are required";
}

TEST(CourseRecordsTest, SkillTagTypesAreWrittenBackCapitalised)
{
    EXPECT_EQ(SkillTagResponse::fromJson({ { "id", 2 }, { "type", "Fill" }, { "name", "n" } }).toJson()["type"], "Fill");
}

TEST(CourseRecordsTest, KitSettingFillsOnlyItsKey)
{
    const std::pair<DrumKitSettingType, const char*> cases[] = {
        { DrumKitSettingType::handedness, "leftHanded" },
        { DrumKitSettingType::hiHatGesture, "useHiHatGesture" },
        { DrumKitSettingType::snareGesture, "useSnareGesture" },
        { DrumKitSettingType::rideGesture, "useRideGesture" },
    };
    for (const auto& [type, key] : cases)
    {
        // Passing false rather than true proves that a setting switched off is still written: for
        // handedness, leftHanded holds false and the other three keys hold null.
        const Json body = DrumKitUpdateRequest::forSetting(type, false).toJson();
        EXPECT_EQ(body.size(), 4u);
        for (const auto& [name, value] : body.items())
            EXPECT_EQ(value.is_null(), name != key) << key << " / " << name;
    }
}

TEST(CourseRecordsTest, FirmwareDeviceIdsArePaddedLowerCaseHex)
{
    // The first id has four hex digits and gets four leading zeros; the second already fills all
    // eight and exceeds a signed 32-bit integer.
    EXPECT_EQ(firmwareDeviceId(0x1A2B), "00001a2b");
    EXPECT_EQ(firmwareDeviceId(0xDEADBEEF), "deadbeef");
}
