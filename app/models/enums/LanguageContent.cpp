/*
 * Translates between language types, their display names and their codes; the code lookup relies
 * on `LanguageTypes`, so the codes are written down in one place.
 */
#include "LanguageContent.h"

#include "AppLocalizations.h"

namespace LanguageContent {

QString name(LanguageType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case LanguageType::english: return texts.english();
    case LanguageType::spanish: return texts.spanish();
    case LanguageType::german: return texts.german();
    case LanguageType::japanese: return texts.japanese();
    case LanguageType::portuguese: return texts.portuguese();
    }
    return texts.english();
}

// The comparison is exact and case-sensitive: "de" gives German, while "DE" or "de-AT" gives none.
std::optional<LanguageType> getLanguage(const QString& code)
{
    for (const LanguageType type : LanguageTypes::all)
        if (LanguageTypes::languageCode(type) == code)
            return type;
    return std::nullopt;
}

} // namespace LanguageContent
