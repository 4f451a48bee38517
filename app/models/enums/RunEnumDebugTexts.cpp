/*
 * Builds log texts for six run enumerations. Each public function hands its enumeration's name and
 * its member names to one template, which uses the value itself as the index into the names.
 */
#include "RunEnumDebugTexts.h"

#include <array>
#include <cstddef>

namespace {

// The members in declaration order, so a member's index finds its name.
template <typename Enum, std::size_t count>
QString debugText(const char* enumeration, const std::array<const char*, count>& members, Enum value)
{
    // The unsigned type turns a negative value into a very large index, so the one comparison
    // below covers both ends.
    const auto index = static_cast<std::size_t>(value);
    // PlaybackType::paused is 2, below the count of 3, and finds "paused"; an index of 3 would
    // give "unknown" instead of reading past the array.
    const char* member = index < count ? members[index] : "unknown";
    return QString::fromLatin1(enumeration) + QLatin1Char('.') + QString::fromLatin1(member);
}

} // namespace

QString midiVelocityDebugText(MidiVelocity velocity)
{
    // The array's size is deduced from the list, so a member missing at its end logs as "unknown",
    // while a wrong order logs wrong names.
    return debugText("MidiVelocity", std::array { "soft", "normal", "hard" }, velocity);
}

QString playAlongModeDebugText(PlayAlongMode mode)
{
    return debugText("PlayAlongMode", std::array { "performance", "practice", "tutorial" }, mode);
}

QString playbackTypeDebugText(PlaybackType type)
{
    return debugText("PlaybackType", std::array { "countdown", "playing", "paused" }, type);
}

QString practiceModeDebugText(PracticeMode mode)
{
    return debugText("PracticeMode", std::array { "guidedPractice", "freePractice" }, mode);
}

QString sheetMusicTypeDebugText(SheetMusicType type)
{
    return debugText("SheetMusicType", std::array { "note", "rest" }, type);
}

QString dynamicsDebugText(Dynamics dynamics)
{
    return debugText("Dynamics", std::array { "normal", "crescendo", "decrescendo" }, dynamics);
}
