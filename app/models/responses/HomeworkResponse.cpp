/*
 * Reads a homework and, through their own types, its nested note and assignments. The assignments
 * list is required, unlike the note.
 */
#include "HomeworkResponse.h"

#include "utils/JsonReader.h"

HomeworkResponse HomeworkResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "HomeworkResponse");
    HomeworkResponse homework;
    homework.id = reader.requiredInt("id");
    homework.createdAt = reader.requiredDateTime("createdAt");
    homework.active = reader.requiredBool("active");
    // A missing or null note leaves the member empty.
    if (const auto* note = reader.optional("note"))
        homework.note = ClassroomNoteResponse::fromJson(*note);
    homework.assignments = reader.requiredList<HomeworkAssignmentResponse>("assignments", &HomeworkAssignmentResponse::fromJson);
    return homework;
}
