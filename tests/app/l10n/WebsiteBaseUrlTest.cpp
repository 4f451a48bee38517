// The website's base address in the language of the texts.
#include "QStringPrinter.h"
#include "LocalizationScope.h"
#include "utils/LocalizationUtils.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

const QString base = "https://site.test";

} // namespace

TEST(WebsiteBaseUrl, appendsTheLanguageForGermanSpanishAndPortugueseOnly)
{
    // A chosen language wins over the current one, which counts only when nothing was chosen: "de"
    // with "en" gives /de, while no choice with "es" gives /es. Japanese and English get the bare
    // base.
    const struct
    {
        std::optional<QString> chosen;
        QString current;
        QString expected;
    } cases[] = {
        {"de", "de", base + "/de"},
        {"es", "es", base + "/es"},
        {"pt", "pt", base + "/pt"},
        {"ja", "ja", base},
        {"en", "en", base},
        {std::nullopt, "ja", base},
        {std::nullopt, "es", base + "/es"},
        {std::nullopt, "en", base},
        {"de", "en", base + "/de"}, // the choice counts, not the context
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationUtils::websiteBaseUrl(c.chosen, c.current, base), c.expected)
            << c.chosen.value_or("none").toStdString() << " / " << c.current.toStdString();
}

TEST(WebsiteBaseUrl, followsTheScopeAboveTheWidget)
{
    // The address ends in a slash here, yet the expected results have a single slash before the
    // language and none at the end, so the lookup has to drop it.
    qputenv("TAMBRIX_WEBSITE_URL", base.toUtf8() + "/");
    QWidget root;
    auto* page = new QWidget(&root);
    // The page finds the scope through their common parent, and the region is dropped: es-ES gives
    // /es.
    auto* scope = new LocalizationScope(&root, {"es-ES"});
    EXPECT_EQ(LocalizationUtils::getWebsiteBaseUrl(page), base + "/es");
    scope->setApplicationLocale(QLocale("ja"));
    EXPECT_EQ(LocalizationUtils::getWebsiteBaseUrl(page), base);
    scope->setApplicationLocale(QLocale("de"));
    EXPECT_EQ(LocalizationUtils::getWebsiteBaseUrl(page), base + "/de");
    // The environment belongs to the whole process, so the value would outlast this test and reach
    // later ones.
    qunsetenv("TAMBRIX_WEBSITE_URL");
}

TEST(WebsiteBaseUrl, defaultAddressIsSecureWithoutATrailingSlash)
{
    const QString address = LocalizationUtils::websiteBaseAddress();
    EXPECT_TRUE(address.startsWith("https://"));
    EXPECT_FALSE(address.endsWith('/'));
}
