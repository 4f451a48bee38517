#pragma once

#include <QString>

// One state, province or territory: its postal code (Roraima's is "RR " with its trailing blank) and its
// name, the same in every language.
struct Region
{
    QString code;
    QString name;

    bool operator==(const Region&) const = default;
};
