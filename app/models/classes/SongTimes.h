#pragma once

// The engine's song clock as one "musicTimeUpdated" report gives it, all in seconds.
struct SongTimes
{
    double position = 0;
    double total = 0;
    double sectionStart = 0;
    double sectionDuration = 0;

    bool operator==(const SongTimes&) const = default;
};
