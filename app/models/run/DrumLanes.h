#pragma once

#include <QColor>

// The highway lane (0 to 7) and the hit colour of every MIDI note number. Numbers without a drum of their
// own have lane 0 and a fully transparent colour. The highway adds only its hard-note colours to this table.
namespace DrumLanes {

int lane(int note);
QColor hitColor(int note);
// The notes that judging takes: side stick (37) and the semi-open hi-hat (146) have a lane but are not judged.
bool isJudged(int note);
// Kick (36) and pedal hi-hat (44).
bool isFootNote(int note);

} // namespace DrumLanes
