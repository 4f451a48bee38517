#pragma once

#include "LanguageType.h"

#include <QString>
#include <QStringList>

#include <optional>

class AppLocalizations;

// The names of the interface languages in the shown language, and the language of a code.
namespace LanguageContent {

// The supported locales' codes in the order the language page lists them.
inline const QStringList pickerOrder { QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("ja"),
    QStringLiteral("pt") };

QString name(LanguageType type, const AppLocalizations& texts);
// "en", "es", "pt", "ja" or "de"; none for any other code.
std::optional<LanguageType> getLanguage(const QString& code);

} // namespace LanguageContent
