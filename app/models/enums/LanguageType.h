#pragma once

#include <QString>

#include <array>

// The interface languages the application offers, in the order the language page lists them.
enum class LanguageType
{
    english,
    spanish,
    german,
    japanese,
    portuguese,
};

namespace LanguageTypes {

inline constexpr std::array<LanguageType, 5> all { LanguageType::english, LanguageType::spanish, LanguageType::german,
    LanguageType::japanese, LanguageType::portuguese };

inline QString languageCode(LanguageType type)
{
    switch (type)
    {
    case LanguageType::english: return QStringLiteral("en");
    case LanguageType::spanish: return QStringLiteral("es");
    case LanguageType::german: return QStringLiteral("de");
    case LanguageType::japanese: return QStringLiteral("ja");
    case LanguageType::portuguese: return QStringLiteral("pt");
    }
    return QStringLiteral("en");
}

} // namespace LanguageTypes
