#pragma once

#include <QString>

// The two kinds of playtime; the index chooses the chart colour.
enum class PlaytimeType
{
    freePlay,
    courses,
};

namespace PlaytimeTypeContent {

// "Free Play" or "Courses" in the shown language.
QString name(PlaytimeType type);

} // namespace PlaytimeTypeContent
