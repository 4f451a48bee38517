#pragma once

#include <QString>

#include <vector>

// A text of the catalogue by its key, with the whole-number parameters it is built from; the screens turn it
// into the text of the display language.
struct LocalizedText
{
    QString key;
    std::vector<qint64> arguments;

    bool operator==(const LocalizedText&) const = default;
};
