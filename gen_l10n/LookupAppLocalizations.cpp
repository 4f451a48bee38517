/*
 * Maps a locale's language code to a new catalogue object that the caller owns, and throws when no
 * branch matches. The codes repeat those in LanguageResolution::supportedLanguages(): a language
 * added there without a branch here would pass isSupported and then throw on load.
 */
#include "LookupAppLocalizations.h"

#include "AppLocalizationsDe.h"
#include "AppLocalizationsEn.h"
#include "AppLocalizationsEs.h"
#include "AppLocalizationsJa.h"
#include "AppLocalizationsPt.h"
#include "LanguageResolution.h"

namespace {

std::string unsupportedMessage(const QLocale& locale)
{
    return "AppLocalizations.delegate failed to load unsupported locale \"" + locale.name().toStdString()
        + "\". This is likely an issue with the text catalogue generator: add the language to the data files "
          "of gen_l10n and build again.";
}

} // namespace

// The base class takes its text at construction, so a free function builds the message first.
UnsupportedLocaleError::UnsupportedLocaleError(const QLocale& locale)
    : std::invalid_argument(unsupportedMessage(locale))
{
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QLocale& locale)
{
    const QString code = LanguageResolution::languageCode(locale);
    if (code == "de")
        return std::make_unique<AppLocalizationsDe>();
    if (code == "en")
        return std::make_unique<AppLocalizationsEn>();
    if (code == "es")
        return std::make_unique<AppLocalizationsEs>();
    if (code == "ja")
        return std::make_unique<AppLocalizationsJa>();
    if (code == "pt")
        return std::make_unique<AppLocalizationsPt>();
    // Reached for "fr-FR", for example, whose code "fr" matches no branch.
    throw UnsupportedLocaleError(locale);
}
