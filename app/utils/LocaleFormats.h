#pragma once

#include <QLocale>
#include <QString>

// Numbers, dates and zones in the conventions of a display language, through ICU. One helper for every
// screen: add a function here rather than formatting by hand.
class LocaleFormats
{
public:
    // A fraction as a whole percentage in the language's percent pattern (0.45 in English is "45%").
    static QString percent(double fraction, const QLocale& locale);
};
