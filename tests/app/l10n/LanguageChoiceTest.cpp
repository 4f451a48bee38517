// How the language of the texts is chosen and loaded, and the accessors that reach the catalogue.
#include "QStringPrinter.h"
#include "utils/AppLocalization.h"
#include "AppLocalizationsDelegate.h"
#include "LanguageResolution.h"
#include "utils/LocalizationHelperStateful.h"
#include "utils/LocalizationHelperStateless.h"
#include "LocalizationScope.h"
#include "LookupAppLocalizations.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include <optional>

namespace {

// Checks how a language is picked from the user's choice and the system's preference list, how the
// catalogue for it is loaded, and how widgets reach that catalogue. A table of cases covers the
// resolution alone, and the delegate and lookup tests cover loading and the refusal of unsupported
// languages. The scope tests build a small widget tree, attach a LocalizationScope to its root and
// read texts from the widgets below, before and after the language changes. The application-wide
// accessor keeps its root widget between calls, so its test sets that root explicitly before
// relying on it.
struct ResolutionCase
{
    const char* name;
    std::optional<const char*> chosen;
    QStringList system;
    const char* expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ResolutionCase. Failures then show the case name instead of raw bytes.
void PrintTo(const ResolutionCase& c, std::ostream* out)
{
    *out << c.name;
}

// Has a name of its own because GoogleTest does not allow plain TEST cases and parameterised ones
// to share a suite, and LanguageResolution is used by a plain one.
class LanguageResolutionTable : public ::testing::TestWithParam<ResolutionCase>
{
};

} // namespace

TEST_P(LanguageResolutionTable, resolvesTheShownLanguage)
{
    const auto& c = GetParam();
    // An empty optional means that the user chose nothing, which differs from choosing an
    // unsupported language.
    const std::optional<QLocale> chosen = c.chosen ? std::optional<QLocale>(QLocale(*c.chosen)) : std::nullopt;
    EXPECT_EQ(LanguageResolution::languageCode(LanguageResolution::resolve(chosen, c.system)), c.expected);
}

// Preferences are tried in order: for fr-FR, it, es-ES, de the first two are unsupported, so es
// wins although de follows. The lambda turns the case name into the test name, so names must be
// unique and contain no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageResolutionTable,
    ::testing::Values(
        ResolutionCase{"frenchSystemFallsBackToEnglish", std::nullopt, {"fr-FR", "fr"}, "en"},
        ResolutionCase{"noSystemLanguageGivesEnglish", std::nullopt, {}, "en"},
        ResolutionCase{"choiceWinsOverTheSystem", "pt", {"en-US"}, "pt"},
        ResolutionCase{"choiceOfJapaneseOnAGermanSystem", "ja", {"de-DE"}, "ja"},
        ResolutionCase{"systemLanguageWithoutChoice", std::nullopt, {"ja-JP"}, "ja"},
        ResolutionCase{"brazilianPortuguese", std::nullopt, {"pt-BR"}, "pt"},
        ResolutionCase{"europeanPortuguese", std::nullopt, {"pt-PT"}, "pt"},
        ResolutionCase{"swissGerman", std::nullopt, {"de-CH"}, "de"},
        ResolutionCase{"austrianGerman", std::nullopt, {"de-AT"}, "de"},
        ResolutionCase{"mexicanSpanish", std::nullopt, {"es-MX"}, "es"},
        ResolutionCase{"firstSupportedPreferenceWins", std::nullopt, {"fr-FR", "it", "es-ES", "de"}, "es"},
        ResolutionCase{"malformedNamesAreSkipped", std::nullopt, {"", "zz-!!", "de"}, "de"},
        ResolutionCase{"unsupportedChoiceFollowsTheSystem", "fr", {"de-DE"}, "de"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LanguageResolution, deprecatedCodesReadAsTheirCurrentOnes)
{
    // The old code iw is read as he, yet reading it correctly does not make the language
    // supported.
    EXPECT_EQ(LanguageResolution::languageCode(QLocale("iw")), "he");
    EXPECT_FALSE(LanguageResolution::isSupported(QLocale("iw")));
}

TEST(AppLocalizationsDelegate, supportsExactlyTheFiveLanguages)
{
    const AppLocalizationsDelegate delegate;
    for (const char* code : {"de", "en", "es", "ja", "pt", "pt-BR", "de-CH", "es-MX"})
        EXPECT_TRUE(delegate.isSupported(QLocale(code))) << code;
    for (const char* code : {"fr", "it", "zh", "he", "C"})
        EXPECT_FALSE(delegate.isSupported(QLocale(code))) << code;
    EXPECT_FALSE(delegate.shouldReload(AppLocalizationsDelegate()));
}

TEST(AppLocalizationsDelegate, loadsTheCatalogueOfTheLanguage)
{
    const AppLocalizationsDelegate delegate;
    const struct
    {
        const char* locale;
        const char* language;
        const char* home;
    } cases[] = {
        {"en-US", "en", "Home"}, {"de-CH", "de", "Start"}, {"es-MX", "es", "Inicio"},
        {"ja-JP", "ja", "ホーム"}, {"pt-BR", "pt", "Início"},
    };
    for (const auto& c : cases) {
        const auto catalogue = delegate.load(QLocale(c.locale));
        ASSERT_NE(catalogue, nullptr);
        EXPECT_STREQ(catalogue->languageCode(), c.language);
        EXPECT_EQ(catalogue->homeTitle(), QString::fromUtf8(c.home));
    }
}

TEST(LookupAppLocalizations, refusesAnUnsupportedLanguageWithItsLocaleInTheMessage)
{
    try {
        lookupAppLocalizations(QLocale("fr-FR"));
        // Reached only if the lookup returns without throwing.
        FAIL() << "no error raised";
    } catch (const UnsupportedLocaleError& error) {
        const std::string message = error.what();
        // rfind() with position 0 can match only at the start, so 0 means that the message begins
        // with this text. The locale appears as fr_FR, with an underscore, though it was given
        // with a hyphen.
        EXPECT_EQ(message.rfind("AppLocalizations.delegate failed to load unsupported locale \"fr_FR\". ", 0), 0u) << message;
        // Something must follow the fixed beginning.
        EXPECT_GT(message.size(), std::string("AppLocalizations.delegate failed to load unsupported locale \"fr_FR\". ").size());
    }
}

namespace {

class LocalizationScopeTest : public ::testing::Test
{
protected:
    // Declared first because page is created with it as parent. Its destructor deletes page and
    // control, so the raw pointers own nothing.
    QWidget root;
    QWidget* page = new QWidget(&root);
    QWidget* control = new QWidget(page);
};

// A widget that gets localizations() from the helper base class, used to read a text the way a
// real control would.
class StatefulControl : public QWidget, public LocalizationHelperStateful
{
public:
    using QWidget::QWidget;
    QString doneText() const { return localizations().doneTitle(); }
};

} // namespace

TEST_F(LocalizationScopeTest, widgetsBelowTheScopeReadItsCatalogue)
{
    // Without a scope, of() returns null, whereas the helpers' localizations() throws, as the next
    // test shows.
    EXPECT_EQ(AppLocalizations::of(control), nullptr);
    new LocalizationScope(&root, {"de-DE"});
    ASSERT_NE(AppLocalizations::of(control), nullptr);
    EXPECT_EQ(AppLocalizations::of(control)->doneTitle(), "Fertig");
    EXPECT_EQ(LocalizationHelperStateless::localizations(page).doneTitle(), "Fertig");
    EXPECT_EQ(StatefulControl(page).doneText(), "Fertig");
}

TEST_F(LocalizationScopeTest, accessorsFailWithoutAScope)
{
    EXPECT_THROW(LocalizationHelperStateless::localizations(control), std::logic_error);
    EXPECT_THROW(StatefulControl(page).doneText(), std::logic_error);
}

TEST_F(LocalizationScopeTest, choosingALanguageSwitchesAtOnceAndRemovingItFollowsTheSystem)
{
    auto* scope = new LocalizationScope(&root, {"en-US"});
    int changes = 0;
    QObject::connect(scope, &LocalizationScope::changed, [&] { ++changes; });
    EXPECT_EQ(AppLocalizations::of(control)->homeTitle(), "Home");

    scope->setApplicationLocale(QLocale("pt"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AppLocalizations::of(control)->homeTitle(), "Início");

    // Removing the choice returns to the en-US given at construction and counts as a second
    // change.
    scope->setApplicationLocale(std::nullopt);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(AppLocalizations::of(control)->homeTitle(), "Home");
}

TEST_F(LocalizationScopeTest, aCatalogueKeptAcrossAChangeStaysUsableInItsLanguage)
{
    auto* scope = new LocalizationScope(&root, {"ja"});
    // Taken before the switch and read after it, so a change of language must neither destroy nor
    // refill a catalogue already handed out.
    const AppLocalizations* kept = AppLocalizations::of(control);
    scope->setApplicationLocale(QLocale("es"));
    EXPECT_EQ(kept->homeTitle(), "ホーム");
    EXPECT_EQ(AppLocalizations::of(control)->homeTitle(), "Inicio");
}

TEST_F(LocalizationScopeTest, systemLanguageChangesReachTheTextsWhenNothingIsChosen)
{
    auto* scope = new LocalizationScope(&root, {"fr"});
    EXPECT_STREQ(scope->localizations().languageCode(), "en");
    scope->setSystemLanguages({"es-AR"});
    EXPECT_STREQ(scope->localizations().languageCode(), "es");
    scope->setApplicationLocale(QLocale("de"));
    // The choice of de is still in force, so a new system language does not show.
    scope->setSystemLanguages({"ja"});
    EXPECT_STREQ(scope->localizations().languageCode(), "de");
}

TEST_F(LocalizationScopeTest, applicationInstanceReadsTheCatalogueAboveTheRoot)
{
    // Clears a root that another test may have left behind.
    AppLocalization::setApplicationRoot(nullptr);
    EXPECT_THROW(AppLocalization::instance(), std::logic_error);

    AppLocalization::setApplicationRoot(page);
    EXPECT_THROW(AppLocalization::instance(), std::logic_error);

    // The root widget was set before this scope existed, so the catalogue has to be looked up at
    // the time of the call.
    new LocalizationScope(&root, {"ja-JP"});
    EXPECT_EQ(AppLocalization::instance().youTitle(), "あなた");

    delete page;
    // control was deleted together with page. The accessor must notice that its root is gone and
    // throw instead of using the old pointer.
    page = nullptr;
    EXPECT_THROW(AppLocalization::instance(), std::logic_error);
}
