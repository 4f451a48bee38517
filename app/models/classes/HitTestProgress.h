#pragma once

#include "models/classes/Korvanta2Hit.h"

#include <vector>

// How the guided hit test counts: a drum is learnt once each stick has hit it eight times, and each stick's
// bar shows its hits up to its ninth picture.
namespace HitTestProgress {

constexpr int hitsToLearn = 8;
constexpr int lastBarPicture = 8;

int hits(const std::vector<Korvanta2Hit>& recorded, int note, bool left);
bool learnt(const std::vector<Korvanta2Hit>& recorded, int targetNote);
int barPicture(const std::vector<Korvanta2Hit>& recorded, int note, bool left);

} // namespace HitTestProgress
