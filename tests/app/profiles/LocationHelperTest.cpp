// The country and region tables as the editor and the location text read them: order, exact lookups,
// flags, and names frozen in the language of the first read.
#include "ProfileTestPrinters.h"

#include "LocalizationScope.h"
#include "models/classes/LocationHelper.h"
#include "models/database/User.h"
#include "utils/AppLocalization.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

// The catalogue above the application root, in English unless switched.
struct EnglishRoot
{
    EnglishRoot()
    {
        scope = new LocalizationScope(&root, { "en-US" });
        AppLocalization::setApplicationRoot(&root);
    }
    // Runs before the root widget is destroyed, so the application never keeps a pointer to a
    // widget that is gone.
    ~EnglishRoot() { AppLocalization::setApplicationRoot(nullptr); }
    QWidget root;
    LocalizationScope* scope;
};

} // namespace

TEST(LocationHelper, countriesKeepTheirOrderAndTheirFirstLanguage)
{
    EnglishRoot english;
    // The names are fixed by the first read, so the English root has to be in place before this
    // call.
    const auto& countries = LocationHelper::countries();
    ASSERT_EQ(countries.size(), 237u);
    EXPECT_EQ(countries[0], (Country { "AF", "Afghanistan" }));
    EXPECT_EQ(countries[45], (Country { "CN", "China" }));
    EXPECT_EQ(countries[236], (Country { "ZW", "Zimbabwe" }));

    english.scope->setApplicationLocale(QLocale(QLocale::German));
    EXPECT_EQ(LocationHelper::countries()[80].name, "Germany") << "names stay as first read";
    // The same address means the table was not built again after the change of language.
    EXPECT_EQ(&LocationHelper::countries(), &countries);
}

TEST(LocationHelper, regionsAreExactAndFreshOnEveryCall)
{
    EnglishRoot english;
    // The 51 for the US are the fifty states and the District of Columbia. The lower-case "us"
    // finds nothing, as codes are compared exactly.
    const struct
    {
        const char* country;
        std::size_t count;
    } cases[] = { { "US", 51 }, { "BR", 27 }, { "CA", 13 }, { "DE", 0 }, { "us", 0 }, { "", 0 } };
    for (const auto& c : cases)
        EXPECT_EQ(LocationHelper::getRegions(QString::fromLatin1(c.country)).size(), c.count) << c.country;
    EXPECT_TRUE(LocationHelper::getRegions(std::optional<Country> {}).empty());
    EXPECT_EQ(LocationHelper::getRegions(QStringLiteral("US"))[8], (Region { "DC", "District of Columbia" }));
    EXPECT_EQ(LocationHelper::getRegions(QStringLiteral("BR"))[22].code, "RR ");

    // Each call returns its own list, so emptying this one must leave the next at 13.
    auto first = LocationHelper::getRegions(QStringLiteral("CA"));
    first.clear();
    EXPECT_EQ(LocationHelper::getRegions(QStringLiteral("CA")).size(), 13u);

    EXPECT_EQ(LocationHelper::findRegion("BR", "RR ")->name, "Roraima");
    // Without its final blank the code is a different one and is not found.
    EXPECT_FALSE(LocationHelper::findRegion("BR", "RR").has_value());
    EXPECT_FALSE(LocationHelper::findRegion("CA", "TX").has_value());
    EXPECT_FALSE(LocationHelper::findCountry("us").has_value());
    EXPECT_FALSE(LocationHelper::findCountry("XX").has_value());
    EXPECT_EQ(LocationHelper::findCountry("XK")->name, "Kosovo");
}

TEST(LocationHelper, flagsAreTwoRegionalIndicators)
{
    // Each letter is 0x1F1E6 plus its distance from A: D is 3 further, giving 0x1F1E9, and E is 4,
    // giving 0x1F1EA.
    EXPECT_EQ(Country::flagOf("DE").toUcs4(), (QList<uint> { 0x1F1E9, 0x1F1EA }));
    EXPECT_EQ(Country::flagOf("GB").toUcs4(), (QList<uint> { 0x1F1EC, 0x1F1E7 }));
}

TEST(LocationHelper, theLocationTextUsesTheTables)
{
    EnglishRoot english;
    User user;
    user.countryCode = QStringLiteral("CA");
    user.regionCode = QStringLiteral("TX");
    user.city = QStringLiteral("Toronto");
    // TX is no Canadian region, so it is left out of the text. Under the US the same code is found
    // and shown as the code, not as the name.
    EXPECT_EQ(user.location(LocationHelper::table()), "Toronto, Canada");
    user.countryCode = QStringLiteral("US");
    EXPECT_EQ(user.location(LocationHelper::table()), "Toronto, TX, United States");
}
