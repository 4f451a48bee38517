#pragma once

#include <QString>

// Numbers, dates and calendars in the conventions of a language, through ICU (which knows each language's
// percent pattern, grouping and calendar data). An empty language code means the application's locale.
namespace LocaleFormats {

// A fraction as a whole percent in the language's standard percent pattern: 0.85 is "85%" in English,
// "85 %" in German.
QString percent(double fraction, const QString& languageCode = {});

} // namespace LocaleFormats
