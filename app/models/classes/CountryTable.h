#pragma once

#include <QString>

#include <optional>

// What a place's display text needs of the country and region tables.
class CountryTable
{
public:
    virtual ~CountryTable() = default;
    // The country's display name for an ISO 3166-1 alpha-2 code, or none when the table lacks it.
    virtual std::optional<QString> countryName(const QString& countryCode) const = 0;
    virtual bool hasRegion(const QString& countryCode, const QString& regionCode) const = 0;
};
