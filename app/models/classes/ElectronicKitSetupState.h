#pragma once

#include "ElectronicKitSetup.h"

#include <optional>

// What the pad set-up page decides: the set-up being edited, the note of the last hit waiting for a part,
// the part that took a note last (the one an undo affects) and the edit mode, in which every part opens the
// note editor.
class ElectronicKitSetupState
{
public:
    // What a tap on a part did.
    enum class Tap
    {
        ignored,
        openEditor,
        undone,
        assigned,
    };

    explicit ElectronicKitSetupState(ElectronicKitSetup setup = {}) : edited(std::move(setup)) {}

    // Every hit replaces the pending note (a number outside 0 to 127 leaves none) and ends the undo.
    void hit(std::optional<int> note);
    bool partEnabled(AssignmentType part) const;
    Tap tap(AssignmentType part);
    // The note editor's slots for a part, replacing its notes.
    void setNotes(AssignmentType part, std::vector<int> notes);
    void toggleEditing() { editing = !editing; }

    bool showsNotes(AssignmentType part) const { return editing || !edited.of(part).empty(); }
    bool showsIcon(AssignmentType part) const { return editing || lastAssigned == part; }
    bool canSave() const { return edited.complete(); }

    const ElectronicKitSetup& setup() const { return edited; }
    std::optional<int> pendingNote() const { return pending; }
    std::optional<AssignmentType> lastAssignedPart() const { return lastAssigned; }
    bool isEditing() const { return editing; }

private:
    ElectronicKitSetup edited;
    std::optional<int> pending;
    std::optional<AssignmentType> lastAssigned;
    bool editing = false;
};
