/*
 * Reduces locales to bare language codes and picks the first supported one, so a resolved locale
 * always names a language in supportedLanguages().
 */
#include "LanguageResolution.h"

const QStringList& LanguageResolution::supportedLanguages()
{
    static const QStringList languages = {"en", "de", "es", "ja", "pt"};
    return languages;
}

QString LanguageResolution::languageCode(const QLocale& locale)
{
    return QLocale::languageToCode(locale.language());
}

bool LanguageResolution::isSupported(const QLocale& locale)
{
    return supportedLanguages().contains(languageCode(locale));
}

QLocale LanguageResolution::resolve(const std::optional<QLocale>& chosen, const QStringList& systemLanguages)
{
    // An unsupported choice is not an error; it falls through to the system's list.
    if (chosen && isSupported(*chosen))
        return QLocale(languageCode(*chosen));
    // With {"fr-FR", "pt-BR"}, "fr" is skipped and the result is "pt".
    for (const QString& name : systemLanguages) {
        const QLocale preferred(name);
        if (isSupported(preferred))
            return QLocale(languageCode(preferred));
    }
    // The first list entry is also the fallback, so reordering the list can change it.
    return QLocale(supportedLanguages().front());
}

QStringList LanguageResolution::systemLanguages()
{
    return QLocale::system().uiLanguages();
}
