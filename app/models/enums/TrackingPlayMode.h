/*
 * Pairs each kind of practice session with the fixed text that names it in an upload.
 */
#pragma once

#include <QString>

// The kind of a practice session, with the text an upload carries.
enum class TrackingPlayMode
{
    freePlay,
    performance,
    practiceSong,
    practiceSection,
    practiceLoop,
    tutorial,
};

// Each text is written out instead of derived from the member's position, so reordering the
// members leaves the uploaded texts unchanged.
inline QString trackingPlayModeText(TrackingPlayMode mode)
{
    switch (mode)
    {
    case TrackingPlayMode::freePlay: return QStringLiteral("FreePlay");
    case TrackingPlayMode::performance: return QStringLiteral("Performance");
    case TrackingPlayMode::practiceSong: return QStringLiteral("PracticeSong");
    case TrackingPlayMode::practiceSection: return QStringLiteral("PracticeSection");
    case TrackingPlayMode::practiceLoop: return QStringLiteral("PracticeLoop");
    case TrackingPlayMode::tutorial: break;
    }
    return QStringLiteral("Tutorial");
}
