/*
 * Answers questions about a drum note from one table, which fixes its lane, colour and whether it
 * is judged. An unlisted note gets lane 0, a transparent colour and no judging.
 */
#include "DrumLanes.h"

#include <array>

namespace {

struct Drum
{
    int note;
    int lane;
    QColor color;
    bool judged;
};

// Must stay above the table, which copies it during initialisation.
const QColor transparent(255, 255, 255, 0);

// The size must follow the number of rows: too small does not compile, too large adds an entry for
// note 0.
const std::array<Drum, 13> drums { {
    { 36, 3, QColor(0, 217, 0), true },      // kick
    { 37, 2, transparent, false },           // side stick
    { 38, 2, QColor(0, 127, 213), true },    // snare
    { 41, 6, QColor(222, 131, 222), true },  // low floor tom
    { 42, 1, QColor(123, 0, 204), true },    // closed hi-hat
    { 44, 1, QColor(229, 135, 135), true },  // pedal hi-hat
    { 45, 5, QColor(255, 153, 0), true },    // low tom
    { 46, 1, QColor(123, 0, 204), true },    // open hi-hat
    { 49, 0, QColor(127, 127, 221), true },  // crash
    { 50, 4, QColor(255, 206, 0), true },    // high tom
    { 51, 7, QColor(0, 217, 159), true },    // ride
    { 53, 7, QColor(0, 217, 159), true },    // ride bell
    { 146, 1, QColor(123, 0, 204), false },  // semi-open hi-hat
} };

const Drum* find(int note)
{
    for (const Drum& drum : drums)
        if (drum.note == note)
            return &drum;
    return nullptr;
}

} // namespace

namespace DrumLanes {

int lane(int note)
{
    const Drum* drum = find(note);
    // Lane 0 is also the crash lane, so it does not prove that a note is known.
    return drum ? drum->lane : 0;
}

QColor hitColor(int note)
{
    const Drum* drum = find(note);
    return drum ? drum->color : transparent;
}

bool isJudged(int note)
{
    const Drum* drum = find(note);
    return drum != nullptr && drum->judged;
}

bool isFootNote(int note)
{
    // Kick and pedal hi-hat; the lane could not decide this, since note 44 shares lane 1 with
    // notes 42 and 46.
    return note == 36 || note == 44;
}

} // namespace DrumLanes
