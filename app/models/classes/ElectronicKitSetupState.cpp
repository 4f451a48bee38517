/*
 * A hit leaves a pending note, a tap hands it to a part, and a second tap on that part takes it
 * back. At most one of pending and lastAssigned is set at a time.
 */
#include "ElectronicKitSetupState.h"

void ElectronicKitSetupState::hit(std::optional<int> note)
{
    pending = note && ElectronicKitSetup::isMidiNote(*note) ? note : std::nullopt;
    lastAssigned.reset();
}

bool ElectronicKitSetupState::partEnabled(AssignmentType part) const
{
    if (editing)
        return true;
    if (pending)
        return edited.of(part).size() < ElectronicKitSetup::maximumNotes;
    // With no note waiting, only the part that can be undone reacts; an empty lastAssigned equals
    // no part.
    return lastAssigned == part;
}

ElectronicKitSetupState::Tap ElectronicKitSetupState::tap(AssignmentType part)
{
    if (!partEnabled(part))
        return Tap::ignored;
    if (editing)
        return Tap::openEditor;
    if (lastAssigned == part)
    {
        std::vector<int>& notes = edited.of(part);
        // setNotes() may have emptied the part since the assignment.
        if (!notes.empty())
            notes.pop_back();
        lastAssigned.reset();
        return Tap::undone;
    }
    // Outside edit mode, an enabled part that is not the last assigned one implies a pending note,
    // so the dereference holds.
    edited.of(part).push_back(*pending);
    pending.reset();
    lastAssigned = part;
    return Tap::assigned;
}

void ElectronicKitSetupState::setNotes(AssignmentType part, std::vector<int> notes)
{
    std::vector<int>& stored = edited.of(part);
    stored.clear();
    for (const int note : notes)
        if (ElectronicKitSetup::isMidiNote(note) && stored.size() < ElectronicKitSetup::maximumNotes)
            stored.push_back(note);
}
