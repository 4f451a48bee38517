#pragma once

#include "Country.h"
#include "CountryTable.h"
#include "Region.h"

#include <optional>
#include <vector>

// The 237 countries in their fixed order and the regions of the United States, Brazil and Canada. The
// country names are read from the application's catalogue at the first read and then kept for the life of
// the process, whatever language follows. Every lookup is exact: case-sensitive and untrimmed.
class LocationHelper : public CountryTable
{
public:
    static const std::vector<Country>& countries();
    // A new list on every call: the table of "US", "BR" or "CA", empty for any other country and for none.
    static std::vector<Region> getRegions(const std::optional<Country>& country);
    static std::vector<Region> getRegions(const QString& countryCode);

    static std::optional<Country> findCountry(const QString& code);
    // The region in that country's own list only.
    static std::optional<Region> findRegion(const QString& countryCode, const QString& regionCode);

    // The process's table for the location text of a user record.
    static const LocationHelper& table();

    std::optional<QString> countryName(const QString& countryCode) const override;
    bool hasRegion(const QString& countryCode, const QString& regionCode) const override;
};
