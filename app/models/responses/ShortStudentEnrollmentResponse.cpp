/*
 * Reads one class-list entry, in which only the id and the full name are required.
 */
#include "ShortStudentEnrollmentResponse.h"

#include "utils/JsonReader.h"

ShortStudentEnrollmentResponse ShortStudentEnrollmentResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ShortStudentEnrollmentResponse");
    ShortStudentEnrollmentResponse enrollment;
    enrollment.id = reader.requiredString("id");
    enrollment.fullName = reader.requiredString("fullName");
    enrollment.profilePictureUrl = reader.optionalString("profilePictureUrl");
    // Read for its check only; the struct has no member for the thumbnail, so the value is
    // dropped.
    reader.optionalString("profileThumbnailUrl");
    enrollment.lastSeen = reader.optionalDateTime("lastSeen");
    enrollment.enrollmentDate = reader.optionalDateTime("enrollmentDate");
    return enrollment;
}
