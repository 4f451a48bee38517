/*
 * Answers country and region queries by scanning the location tables for an exactly equal code.
 * The catalogue is held by reference and must outlive this object.
 */
#include "CatalogueCountryTable.h"

#include "AppLocalizations.h"
#include "LocationTables.h"

std::optional<QString> CatalogueCountryTable::countryName(const QString& countryCode) const
{
    const std::string code = countryCode.toStdString();
    for (const LocationTables::CountryEntry& country : LocationTables::countries())
        if (country.code == code)
            return texts.text(country.name);
    return std::nullopt;
}

// Only the given country's regions are searched, so a code that exists solely in another country
// does not count.
bool CatalogueCountryTable::hasRegion(const QString& countryCode, const QString& regionCode) const
{
    const std::string region = regionCode.toStdString();
    for (const LocationTables::RegionEntry& entry : LocationTables::regions(countryCode.toStdString()))
        if (entry.code == region)
            return true;
    return false;
}
