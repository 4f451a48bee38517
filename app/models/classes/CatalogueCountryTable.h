#pragma once

#include "CountryTable.h"

class AppLocalizations;

// The country and region tables of the location list, with country names in the catalogue's language.
class CatalogueCountryTable : public CountryTable
{
public:
    explicit CatalogueCountryTable(const AppLocalizations& texts) : texts(texts) {}

    std::optional<QString> countryName(const QString& countryCode) const override;
    bool hasRegion(const QString& countryCode, const QString& regionCode) const override;

private:
    const AppLocalizations& texts;
};
