#pragma once

#include <QString>

// One country of the location tables: its two-letter code and its name in the language of the first read.
struct Country
{
    QString code;
    QString name;

    // Two regional-indicator symbols, each letter of the code moved up by 127397 ("DE" is the German flag).
    // The code is taken to be two upper-case ASCII letters.
    QString flagEmoji() const { return flagOf(code); }
    static QString flagOf(const QString& code);

    bool operator==(const Country&) const = default;
};
