/*
 * Serves countries and regions from the compiled-in LocationTables. The static functions do the
 * work; the two virtual ones pass CountryTable calls on to them. The country list is built once
 * and shared, while region lists are built anew for each call.
 */
#include "LocationHelper.h"

#include "LocationTables.h"
#include "utils/AppLocalization.h"

#include "AppLocalizations.h"

namespace {

QString textOf(std::string_view text)
{
    // A string_view need not end in a null character, so its length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::vector<Country> buildCountries()
{
    const AppLocalizations& texts = AppLocalization::instance();
    std::vector<Country> list;
    list.reserve(LocationTables::countryCount);
    for (const LocationTables::CountryEntry& entry : LocationTables::countries())
        list.push_back({ textOf(entry.code), texts.text(entry.name) });
    return list;
}

} // namespace

const std::vector<Country>& LocationHelper::countries()
{
    // Initialised on the first call, even when several threads arrive together. The display
    // language must therefore be set before anything asks for a country.
    static const std::vector<Country> list = buildCountries();
    return list;
}

std::vector<Region> LocationHelper::getRegions(const std::optional<Country>& country)
{
    return country ? getRegions(country->code) : std::vector<Region> {};
}

std::vector<Region> LocationHelper::getRegions(const QString& countryCode)
{
    std::vector<Region> regions;
    // Other codes return before the region table is consulted.
    if (countryCode != QLatin1String("US") && countryCode != QLatin1String("BR") && countryCode != QLatin1String("CA"))
        return regions;
    const std::string code = countryCode.toStdString();
    for (const LocationTables::RegionEntry& entry : LocationTables::regions(code))
        regions.push_back({ textOf(entry.code), textOf(entry.name) });
    return regions;
}

std::optional<Country> LocationHelper::findCountry(const QString& code)
{
    for (const Country& country : countries())
        if (country.code == code)
            return country;
    return std::nullopt;
}

// A region code is only looked up within its country, so "CA" as a region is found under "US" but
// not under "BR".
std::optional<Region> LocationHelper::findRegion(const QString& countryCode, const QString& regionCode)
{
    // getRegions() returned a fresh list that only this loop holds, so moving a region out of it
    // alters no shared data.
    for (Region& region : getRegions(countryCode))
        if (region.code == regionCode)
            return std::move(region);
    return std::nullopt;
}

const LocationHelper& LocationHelper::table()
{
    // The object has no data of its own; it exists so that the static lookups can be passed as a
    // CountryTable.
    static const LocationHelper helper;
    return helper;
}

std::optional<QString> LocationHelper::countryName(const QString& countryCode) const
{
    if (const auto country = findCountry(countryCode))
        return country->name;
    return std::nullopt;
}

bool LocationHelper::hasRegion(const QString& countryCode, const QString& regionCode) const
{
    // False for every country without a region list, whatever the region code.
    return findRegion(countryCode, regionCode).has_value();
}
