/*
 * Reads a note and, by calling itself for every entry of childrenNotes, the whole tree of replies
 * below it. The recursion ends at notes without replies.
 */
#include "ClassroomNoteResponse.h"

#include "utils/JsonReader.h"

ClassroomNoteResponse ClassroomNoteResponse::fromJson(const nlohmann::ordered_json& json)
{
    const JsonReader reader(json, "ClassroomNoteResponse");
    ClassroomNoteResponse note;
    note.id = reader.requiredString("id");
    note.note = reader.requiredString("note");
    note.name = reader.requiredString("name");
    note.noteDate = reader.requiredDateTime("noteDate");
    note.teacherNote = reader.requiredBool("teacherNote");
    // A missing list counts as no replies. value_or returns a vector of its own that lives until
    // the loop ends, so each reply can be moved out of it.
    for (ClassroomNoteResponse& reply : reader.optionalList<ClassroomNoteResponse>("childrenNotes", &ClassroomNoteResponse::fromJson)
                                            .value_or(std::vector<ClassroomNoteResponse> {}))
        note.childrenNotes.push_back(std::make_shared<ClassroomNoteResponse>(std::move(reply)));
    return note;
}
