#include "FingerDrummingKey.h"

#include "models/provider/DrumKitTarget.h"
#include "models/provider/NotesTarget.h"

#include <algorithm>

int FingerDrummingKey::padIndex(const QString& keyRow, const QString& typed)
{
    if (typed.isEmpty())
        return -1;
    // Characters, not UTF-16 units: a key row may hold characters outside the basic plane.
    const QList<uint> row = keyRow.toUcs4();
    const QList<uint> text = typed.toUcs4();
    const auto found = std::search(row.begin(), row.end(), text.begin(), text.end());
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

FingerDrummingKey::Outcome FingerDrummingKey::play(const QString& typed, DrumKitTarget& drumKit, NotesTarget* notes,
    const std::function<void(int note)>& playNote, std::optional<std::chrono::steady_clock::time_point> pressedAt)
{
    if (!drumKit.fingerDrummingEnabled())
        return Outcome::switchedOff;
    const int index = padIndex(drumKit.keyboardKeys(), typed);
    if (index < 0)
        return Outcome::notInRow;
    const auto pads = drumKit.getFingerDrummingPads();
    if (static_cast<size_t>(index) >= pads.size() || !pads[static_cast<size_t>(index)])
        return Outcome::noDrum;

    const int note = coloredDrumKitItemMidiNote(*pads[static_cast<size_t>(index)]);
    // The sound first: judging the hit redraws the run, which must not stand between the key and its sound.
    if (playNote)
        playNote(note);
    if (notes != nullptr)
    {
        notes->addPressedKey(typed);
        if (pressedAt)
            notes->playKeyManually(note, *pressedAt);
        else
            notes->playNoteManually(0, note);
    }
    return Outcome::played;
}
