/*
 * Sends a MIDI note to one process-wide hook, or to the engine's sender while that hook is empty.
 */
#include "KitNotePlayer.h"

#include "services/TambrixInterop.h"

namespace KitNotePlayer {

std::function<void(int)>& override()
{
    static std::function<void(int)> hook;
    return hook;
}

void play(int midiNote)
{
    if (override())
        override()(midiNote);
    else
        TambrixInterop::instance().sender().playNote(midiNote);
}

} // namespace KitNotePlayer
