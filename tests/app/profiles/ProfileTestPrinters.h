#pragma once
// Lets GoogleTest print texts and the location records in failure messages.
#include "models/classes/Country.h"
#include "models/classes/Region.h"

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const Country& country, std::ostream* out)
{
    *out << country.code.toStdString() << ' ' << country.name.toStdString();
}

inline void PrintTo(const Region& region, std::ostream* out)
{
    *out << '"' << region.code.toStdString() << "\" " << region.name.toStdString();
}
