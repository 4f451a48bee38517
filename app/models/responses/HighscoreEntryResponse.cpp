/*
 * Reads one high-score row and passes the nested profile object on to ProfileResponse.
 */
#include "HighscoreEntryResponse.h"

#include "utils/JsonReader.h"

HighscoreEntryResponse HighscoreEntryResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "HighscoreEntryResponse");
    // The results are dropped on purpose; the calls remain for the check they make.
    reader.requiredInt("perfectHits");
    reader.requiredNumber("dynamicConsistencyFeet");
    reader.requiredNumber("dynamicConsistencyHands");
    reader.requiredInt("rankPosition");
    return { ProfileResponse::fromJson(reader.required("profile")), reader.requiredNumber("score"),
        reader.requiredInt("densePosition") };
}
