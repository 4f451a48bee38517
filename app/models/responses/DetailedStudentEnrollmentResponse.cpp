/*
 * Reads one enrolment and turns its raw times into display texts through ActivityTexts. The record
 * keeps absent values as empty optionals; they are replaced by 0 only at the moment a text is
 * made.
 */
#include "DetailedStudentEnrollmentResponse.h"

#include "models/classes/ActivityTexts.h"
#include "utils/JsonReader.h"

DetailedStudentEnrollmentResponse DetailedStudentEnrollmentResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "DetailedStudentEnrollmentResponse");
    DetailedStudentEnrollmentResponse enrollment;
    enrollment.id = reader.requiredString("id");
    enrollment.userId = reader.optionalString("userId");
    enrollment.fullName = reader.requiredString("fullName");
    enrollment.profilePictureUrl = reader.optionalString("profilePictureUrl");
    enrollment.profileThumbnailUrl = reader.optionalString("profileThumbnailUrl");
    enrollment.lastSeen = reader.optionalDateTime("lastSeen");
    enrollment.enrollmentDate = reader.optionalDateTime("enrollmentDate");
    enrollment.totalPlaytimeInSeconds = reader.optionalInt("totalPlaytimeInSeconds");
    // Stays optional, so an absent list is not confused with an empty one.
    enrollment.activeHomework = reader.optionalList<HomeworkAssignmentActivityResponse>(
        "activeHomework", &HomeworkAssignmentActivityResponse::fromJson);
    return enrollment;
}

// A missing lastSeen is passed on as 0, the same value as a time at the epoch itself; a lastSeen
// one minute after the epoch gives 60.
LocalizedText DetailedStudentEnrollmentResponse::lastActivityString(const QDateTime& now) const
{
    return ActivityTexts::lastActivity(lastSeen ? lastSeen->toSecsSinceEpoch() : 0, now);
}

// A student without a recorded total gets the same text as one with 0 seconds.
LocalizedText DetailedStudentEnrollmentResponse::playingTimeFormatted() const
{
    return ActivityTexts::classroomPlayingTime(totalPlaytimeInSeconds.value_or(0));
}
