#pragma once

#include "AppLocalizations.h"

#include <QLocale>

#include <memory>
#include <stdexcept>

// Raised for a language the catalogue does not have. The delegate admits only the five languages and the
// resolution maps every other one to English, so the running program never meets it.
class UnsupportedLocaleError : public std::invalid_argument
{
public:
    explicit UnsupportedLocaleError(const QLocale& locale);
};

// A new catalogue in the locale's language ("de", "en", "es", "ja" or "pt"; country ignored).
std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale);
