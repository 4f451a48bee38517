#pragma once

#include <QByteArray>

#include <optional>
#include <string>

// The animation text inside a zipped animation asset: the first entry whose name ends in ".json". None for
// bytes that are not a zip archive, an archive without such an entry, or an entry that cannot be read.
std::optional<std::string> zipJsonEntry(const QByteArray& zipBytes);
