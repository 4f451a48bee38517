#pragma once

#include "FrameSequence.h"

#include <QString>

#include <array>

// The nine stick and foot animations of the virtual kit, each empty until loaded for a run.
struct HitImageInfo
{
    FrameSequence tom;
    FrameSequence tom2;
    FrameSequence hiHat;
    FrameSequence ride;
    FrameSequence snare;
    FrameSequence footKick;
    FrameSequence footHiHat;
    FrameSequence floorTom;
    FrameSequence crash;

    struct Field
    {
        const char* fileName;
        FrameSequence HitImageInfo::*sequence;
    };
    static constexpr const char* folder = "assets/images/highway/2.0x/";
    // The fields with their assets, in the order they are loaded.
    static const std::array<Field, 9>& fields();
    static QString assetOf(const Field& field) { return QLatin1String(folder) + QLatin1String(field.fileName); }

    // The sequence of an asset path, or none when the path is not one of the nine.
    const FrameSequence* sequenceOf(const QString& assetPath) const;
};
