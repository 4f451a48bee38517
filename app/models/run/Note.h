#pragma once

#include <QString>

#include <chrono>
#include <optional>

// One incoming drum hit, as the notes model keeps the latest one.
struct Note
{
    // The sending device's name, "manual" for on-screen and keyboard pads, the empty text for auto-played hits.
    QString source;
    int midiNote = 0;
    // 0 to 127 as the engine reports it; none for manual hits.
    std::optional<double> velocity;
    // Engine time in seconds; for a manual hit the kit pad pressed (0 for keyboard and finger pads); for an
    // auto-played hit the expected note's start.
    double time = 0;
    // When the user made the hit, where the input tells it (a key's event time); a run judges the hit at that
    // moment, however long the event waited for the event loop.
    std::optional<std::chrono::steady_clock::time_point> madeAt = std::nullopt;

    static QString manualSource() { return QStringLiteral("manual"); }

    bool operator==(const Note&) const = default;
};
