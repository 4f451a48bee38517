#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// Chooses the language of the texts: the user's choice when there is one, else the first of the system's
// preferred languages that the catalogue has, else English. Regional variants ("pt-BR", "de-CH", "es-MX")
// use their language's texts.
class LanguageResolution
{
public:
    // The catalogue's languages in the order the application offers them.
    static const QStringList& supportedLanguages();

    // The language code of a locale as Qt reports it (deprecated codes such as "iw" already map to their
    // current ones); country and script are ignored.
    static QString languageCode(const QLocale& locale);
    static bool isSupported(const QLocale& locale);

    // The locale whose texts are shown, given the user's choice (none = follow the system) and the system's
    // preferred languages, most preferred first, as BCP 47 names ("de-CH").
    static QLocale resolve(const std::optional<QLocale>& chosen, const QStringList& systemLanguages);

    // The system's preferred languages, most preferred first.
    static QStringList systemLanguages();
};
