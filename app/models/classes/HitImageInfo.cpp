/*
 * Ties each file name to a member of HitImageInfo through a member pointer, so loading and lookup
 * can share one table.
 */
#include "HitImageInfo.h"

const std::array<HitImageInfo::Field, 9>& HitImageInfo::fields()
{
    static const std::array<Field, 9> table = { {
        { "hit-tom.webp", &HitImageInfo::tom },
        { "hit-tom-2.webp", &HitImageInfo::tom2 },
        { "hit-hihat.webp", &HitImageInfo::hiHat },
        { "hit-ride.webp", &HitImageInfo::ride },
        { "hit-snare.webp", &HitImageInfo::snare },
        { "hit-foot-kick.webp", &HitImageInfo::footKick },
        { "hit-foot-hihat.webp", &HitImageInfo::footHiHat },
        { "hit-floor-tom.webp", &HitImageInfo::floorTom },
        { "hit-crash.webp", &HitImageInfo::crash },
    } };
    return table;
}

const FrameSequence* HitImageInfo::sequenceOf(const QString& assetPath) const
{
    // An asset that is known but not yet loaded gives a pointer to an empty sequence, not null.
    // The pointer refers into this object and must not outlive it.
    for (const Field& field : fields())
        if (assetOf(field) == assetPath)
            return &(this->*field.sequence);
    return nullptr;
}
