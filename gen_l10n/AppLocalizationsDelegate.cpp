/*
 * Forwards the language check to LanguageResolution and loading to lookupAppLocalizations, which
 * throws for a locale that isSupported rejects, so callers resolve the locale first.
 */
#include "AppLocalizationsDelegate.h"

#include "LanguageResolution.h"
#include "LookupAppLocalizations.h"

bool AppLocalizationsDelegate::isSupported(const QLocale& locale) const
{
    return LanguageResolution::isSupported(locale);
}

std::unique_ptr<AppLocalizations> AppLocalizationsDelegate::load(const QLocale& locale) const
{
    return lookupAppLocalizations(locale);
}

bool AppLocalizationsDelegate::shouldReload(const AppLocalizationsDelegate&) const
{
    return false;
}
