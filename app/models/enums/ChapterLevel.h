#pragma once

#include <QString>

#include <optional>

// The three levels of a chapter, easiest first.
enum class ChapterLevel
{
    basic,
    moderate,
    challenging,
};

// The level's text in the difficulty rows: "Basic", "Moderate", "Challenging".
inline QString chapterLevelText(ChapterLevel level)
{
    switch (level)
    {
    case ChapterLevel::basic: return QStringLiteral("Basic");
    case ChapterLevel::moderate: return QStringLiteral("Moderate");
    case ChapterLevel::challenging: break;
    }
    return QStringLiteral("Challenging");
}

// "Basic" and "Moderate" name their levels; any other text counts as the challenging level.
inline ChapterLevel chapterLevelFromText(const QString& text)
{
    if (text == QLatin1String("Basic"))
        return ChapterLevel::basic;
    if (text == QLatin1String("Moderate"))
        return ChapterLevel::moderate;
    return ChapterLevel::challenging;
}

// A level name that arrives from outside (a homework link): "Basic", "Moderate" or "Challenging" in any
// case; any other text names no level.
inline std::optional<ChapterLevel> chapterLevelMatching(const QString& text)
{
    for (ChapterLevel level : { ChapterLevel::basic, ChapterLevel::moderate, ChapterLevel::challenging })
        if (text.compare(chapterLevelText(level), Qt::CaseInsensitive) == 0)
            return level;
    return std::nullopt;
}
