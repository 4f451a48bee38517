/*
 * Derives all progress from the recorded hits by counting them anew on each call, so no counter
 * needs resetting.
 */
#include "HitTestProgress.h"

#include <algorithm>

int HitTestProgress::hits(const std::vector<Korvanta2Hit>& recorded, int note, bool left)
{
    return static_cast<int>(std::count_if(recorded.begin(), recorded.end(),
        [&](const Korvanta2Hit& hit) { return hit.note == note && hit.isLeft == left; }));
}

bool HitTestProgress::learnt(const std::vector<Korvanta2Hit>& recorded, int targetNote)
{
    // Eight left and seven right hits are not enough.
    return hits(recorded, targetNote, true) >= hitsToLearn && hits(recorded, targetNote, false) >= hitsToLearn;
}

int HitTestProgress::barPicture(const std::vector<Korvanta2Hit>& recorded, int note, bool left)
{
    // No hits give picture 0, and eleven give picture 8.
    return std::min(lastBarPicture, hits(recorded, note, left));
}
