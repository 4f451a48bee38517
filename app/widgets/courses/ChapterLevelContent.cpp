/*
 * Maps a chapter level to its localized name and to a styled description. The overloads without
 * texts pass the shared localization on to those that take it, so the choice by level is made in
 * one place.
 */
#include "ChapterLevelContent.h"

#include "AppLocalizations.h"
#include "utils/AppLocalization.h"

namespace ChapterLevelContent {

QString translatedName(ChapterLevel level, const AppLocalizations& texts)
{
    switch (level)
    {
    case ChapterLevel::basic: return texts.basicLevel();
    case ChapterLevel::moderate: return texts.moderateLevel();
    // This level leaves the switch for the return below, which also serves a value outside the
    // three.
    case ChapterLevel::challenging: break;
    }
    return texts.challengingLevel();
}

QString translatedName(ChapterLevel level)
{
    return translatedName(level, AppLocalization::instance());
}

StyledSpan getDescription(ChapterLevel level, const AppLocalizations& texts)
{
    // The text stays empty if the level matches none of the cases.
    QString text;
    switch (level)
    {
    case ChapterLevel::basic: text = texts.basicLevelTutorial(); break;
    case ChapterLevel::moderate: text = texts.moderateLevelTutorial(); break;
    case ChapterLevel::challenging: text = texts.challengingLevelTutorial(); break;
    }
    return { text, Theme::text(Theme::TextRole::bodyLarge).withColor(QColor(0xFF464646)) };
}

StyledSpan getDescription(ChapterLevel level)
{
    return getDescription(level, AppLocalization::instance());
}

} // namespace ChapterLevelContent
