#pragma once

#include <QString>

#include <array>
#include <optional>

// Proposes a corrected mail domain while an e-mail address is typed: "anna@gmial.com" gives
// "anna@gmail.com". A domain that is itself a known one never gets a hint.
class EmailTypoChecker
{
public:
    static const std::array<const char*, 100>& knownDomains();

    // The address with its domain replaced by a close known one, or none.
    static std::optional<QString> getSuggestion(const QString& text);

    static int levenshtein(const QString& a, const QString& b);
    // Same length of at least two, different at exactly two neighbouring positions, crosswise equal there.
    static bool isAdjacentSwap(const QString& a, const QString& b);
};
