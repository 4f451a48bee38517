#pragma once

#include "models/enums/ChapterLevel.h"
#include "utils/styles/Theme.h"

#include <QString>

class AppLocalizations;

// The shown name and the tutorial text of each level, readable without a page (the run summary and the
// tutorial bubbles ask too).
namespace ChapterLevelContent {

struct StyledSpan
{
    QString text;
    TextStyle style;
};

QString translatedName(ChapterLevel level, const AppLocalizations& texts);
// From the application's catalogue.
QString translatedName(ChapterLevel level);
// The tutorial text in the large body style, dark grey.
StyledSpan getDescription(ChapterLevel level, const AppLocalizations& texts);
StyledSpan getDescription(ChapterLevel level);

} // namespace ChapterLevelContent
