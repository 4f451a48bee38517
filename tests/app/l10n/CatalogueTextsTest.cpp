// The texts themselves: every key in every language, the English wording, the rows fixed in all five
// languages and every message.
#include "QStringPrinter.h"
#include "AppLocalizationsDe.h"
#include "AppLocalizationsEn.h"
#include "AppLocalizationsEs.h"
#include "AppLocalizationsJa.h"
#include "AppLocalizationsPt.h"
#include "EnglishTextTable.h"
#include "FiveLanguageTextTable.h"
#include "KeyNameTable.h"
#include "MessageTable.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Compares the generated catalogues with expected texts held in tables, and checks rules that hold
// across languages, such as equal line breaks and plain integers. The tests take their catalogues
// from allLanguages(), whose order en, de, es, ja, pt is part of the contract: English must stay
// in front, and the table columns are read by the same index. Fixed texts are reached by key, by
// key name and by member function, and the tests check that these ways agree.
std::vector<std::unique_ptr<AppLocalizations>> allLanguages()
{
    std::vector<std::unique_ptr<AppLocalizations>> languages;
    languages.push_back(std::make_unique<AppLocalizationsEn>());
    languages.push_back(std::make_unique<AppLocalizationsDe>());
    languages.push_back(std::make_unique<AppLocalizationsEs>());
    languages.push_back(std::make_unique<AppLocalizationsJa>());
    languages.push_back(std::make_unique<AppLocalizationsPt>());
    return languages;
}

qsizetype lineBreaks(const QString& text)
{
    return text.count('\n');
}

} // namespace

TEST(CatalogueTexts, everyKeyHasATextInEveryLanguageWithTheEnglishLineBreaks)
{
    const auto languages = allLanguages();
    const AppLocalizations& english = *languages.front();
    for (std::size_t i = 0; i < AppLocalizations::fixedTextCount; ++i) {
        // Relies on the TextKey values running from 0 to fixedTextCount - 1 without gaps.
        const auto key = static_cast<TextKey>(i);
        const QString englishText = english.text(key);
        for (const auto& language : languages) {
            const QString text = language->text(key);
            SCOPED_TRACE(std::string(AppLocalizations::keyName(key)) + " in " + language->languageCode());
            // Trimming first makes a text of nothing but blanks count as missing.
            EXPECT_FALSE(text.trimmed().isEmpty());
            EXPECT_EQ(lineBreaks(text), lineBreaks(englishText));
        }
    }
}

TEST(CatalogueTexts, holdsEveryKeyOnce)
{
    // Pinned totals: adding or removing a key or message means changing these numbers too.
    EXPECT_EQ(AppLocalizations::fixedTextCount, 991u);
    EXPECT_EQ(AppLocalizations::messageCount, 59u);
    ASSERT_EQ(std::size(fixedTextKeyNames), AppLocalizations::fixedTextCount);
    for (const char* name : fixedTextKeyNames)
        EXPECT_TRUE(AppLocalizations::keyNamed(name).has_value()) << name;
}

TEST(CatalogueTexts, keyNamesRoundTrip)
{
    for (std::size_t i = 0; i < AppLocalizations::fixedTextCount; ++i) {
        const auto key = static_cast<TextKey>(i);
        // Two keys with the same name would fail here, because keyNamed() can return just one of
        // them.
        EXPECT_EQ(AppLocalizations::keyNamed(AppLocalizations::keyName(key)), key);
    }
    EXPECT_EQ(AppLocalizations::keyNamed("noSuchKey"), std::nullopt);
}

TEST(CatalogueTexts, englishTextsAreExact)
{
    const AppLocalizationsEn english;
    for (const auto& row : englishTextRows) {
        SCOPED_TRACE(row.key);
        // The same wording is checked through the member function and, below, through the key
        // lookup, so a row whose key and member belong to different texts fails.
        EXPECT_EQ((english.*row.member)(), QString::fromUtf8(row.english));
        const auto key = AppLocalizations::keyNamed(row.key);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(english.text(*key), QString::fromUtf8(row.english));
    }
}

TEST(CatalogueTexts, fiveLanguageRowsAreExact)
{
    const auto languages = allLanguages();
    for (const auto& row : fiveLanguageTextRows) {
        for (std::size_t l = 0; l < languages.size(); ++l) {
            SCOPED_TRACE(std::string(row.key) + " in " + languages[l]->languageCode());
            // Index l selects both the language and the column, for example l = 2 compares the
            // Spanish catalogue with the third text.
            EXPECT_EQ(((*languages[l]).*row.member)(), QString::fromUtf8(row.texts[l]));
        }
    }
}

TEST(CatalogueTexts, everyMessageBuildsItsTextInEveryLanguage)
{
    // A message added without a row in the table shows up here as a differing count.
    EXPECT_EQ(std::size(messageRows), AppLocalizations::messageCount);
    const auto languages = allLanguages();
    for (const auto& row : messageRows) {
        for (std::size_t l = 0; l < languages.size(); ++l) {
            SCOPED_TRACE(std::string(row.key) + " in " + languages[l]->languageCode());
            EXPECT_EQ(row.build(*languages[l]), QString::fromUtf8(row.texts[l]));
        }
    }
}

TEST(CatalogueTexts, integersArePlainDecimal)
{
    for (const auto& language : allLanguages()) {
        // A grouped number such as 1,000 or 1.000 does not end with "1000", so this catches
        // separators of either kind.
        EXPECT_TRUE(language->totalNotes(1000).endsWith("1000")) << language->languageCode();
        EXPECT_FALSE(language->totalNotes(1234567).contains(',')) << language->languageCode();
        EXPECT_EQ(language->slash(3, 4), "3 / 4") << language->languageCode();
        EXPECT_EQ(language->slash(-2, 0), "-2 / 0") << language->languageCode();
    }
    EXPECT_EQ(AppLocalizationsEn().totalNotes(1000), "Total notes: 1000");
}

TEST(CatalogueTexts, emptyDynamicsKeepsTheLeadingBlankOfTheSecondLine)
{
    // With empty dynamics the blank that follows the line break stays in the text.
    EXPECT_EQ(AppLocalizationsEn().hitSimultaneouslyTitle("Snare", "Kick", ""), "Hit the Snare and Kick\n simultaneously!");
}

TEST(CatalogueTexts, onlyEnglishNamesTheCacheSizeAndBreaksTheLine)
{
    const auto languages = allLanguages();
    EXPECT_EQ(languages[0]->clearCacheConfirmation("3 MB"),
              "Are you sure you want to delete all stored songs (3 MB)? \nYou'll need to download them again to play them.");
    for (std::size_t l = 1; l < languages.size(); ++l) {
        // Two different sizes give the same text, which shows that these languages ignore the
        // argument.
        EXPECT_EQ(languages[l]->clearCacheConfirmation("3 MB"), languages[l]->clearCacheConfirmation("999 GB"));
        EXPECT_FALSE(languages[l]->clearCacheConfirmation("3 MB").contains('\n'));
    }
}

TEST(CatalogueTexts, consentLabelSplitsIntoTwoHalvesAtTheSeparator)
{
    // Two parts mean the separator occurs exactly once: a label without it would give one part, a
    // label with two would give three.
    for (const auto& language : allLanguages())
        EXPECT_EQ(language->consentCheckBoxLabel("|").split('|').size(), 2) << language->languageCode();
}
