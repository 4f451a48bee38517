// The country list and the region lists of the location editor.
#include "QStringPrinter.h"
#include "AppLocalizationsDe.h"
#include "AppLocalizationsEn.h"
#include "CountryTable.h"
#include "LocationTables.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Compares the country list with a reference table row by row, and probes the region lists of
// three countries by index. Countries carry a text key instead of a name, so their names come from
// whichever catalogue is asked, while region names are plain texts independent of the language.
// Order is part of what is checked in both lists.
TEST(LocationTables, countriesComeInTheListOrderWithTheirKeysAndEnglishNames)
{
    const auto& countries = LocationTables::countries();
    ASSERT_EQ(countries.size(), 237u);
    // Must hold before the loop, which uses one index for both tables.
    ASSERT_EQ(std::size(countryRows), countries.size());
    const AppLocalizationsEn english;
    std::set<std::string_view> codes;
    for (std::size_t i = 0; i < countries.size(); ++i) {
        SCOPED_TRACE(countryRows[i].key);
        EXPECT_EQ(countries[i].code, countryRows[i].code);
        EXPECT_EQ(AppLocalizations::keyName(countries[i].name), countryRows[i].key);
        EXPECT_EQ(english.text(countries[i].name), QString::fromUtf8(countryRows[i].english));
        // insert() reports false in second if the code was already in the set.
        EXPECT_TRUE(codes.insert(countries[i].code).second) << "code twice";
    }
}

TEST(LocationTables, countryNamesFollowTheLanguage)
{
    // Position 80 depends on the list order. The code check below shows at once if the list has
    // shifted.
    const auto& germany = LocationTables::countries()[80];
    EXPECT_EQ(germany.code, "DE");
    EXPECT_EQ(AppLocalizationsEn().text(germany.name), "Germany");
    EXPECT_EQ(AppLocalizationsDe().text(germany.name), "Deutschland");
    EXPECT_EQ(AppLocalizationsEn().chinaCountry(), "China");
}

TEST(LocationTables, regionListsOfTheUnitedStatesBrazilAndCanada)
{
    const struct
    {
        const char* country;
        std::size_t count;
        // Index into the region list, chosen at the ends and in between.
        std::size_t probe;
        const char* code;
        const char* name;
    } cases[] = {
        {"US", 51, 0, "AL", "Alabama"},
        {"US", 51, 8, "DC", "District of Columbia"},
        {"US", 51, 50, "WY", "Wyoming"},
        {"BR", 27, 2, "AP", "Amapá"},
        {"BR", 27, 22, "RR ", "Roraima"},
        {"BR", 27, 24, "SP", "São Paulo"},
        {"CA", 13, 0, "AB", "Alberta"},
        {"CA", 13, 12, "YT", "Yukon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.code);
        const auto regions = LocationTables::regions(c.country);
        // Stops the test before a short list could be indexed past its end.
        ASSERT_EQ(regions.size(), c.count);
        EXPECT_EQ(regions[c.probe].code, c.code);
        EXPECT_EQ(regions[c.probe].name, c.name);
    }
}

TEST(LocationTables, otherCountriesHaveNoRegions)
{
    // Codes match exactly: lower case "us" and "US " with a trailing blank find nothing, and
    // neither does an empty code.
    for (const char* code : {"DE", "us", "US ", "", "MX"})
        EXPECT_TRUE(LocationTables::regions(code).empty()) << code;
}
