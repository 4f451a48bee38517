/*
 * Works out the language shown at a widget and builds website addresses from it. Base addresses
 * come from environment variables or built-in defaults and lose their trailing slashes before a
 * language code is appended.
 */
#include "LocalizationUtils.h"

#include "LanguageResolution.h"
#include "LocalizationScope.h"

namespace {

const char* const defaultWebsiteAddress = "https://www.tambrix.com";
const char* const defaultAccountPortalAddress = "https://account.tambrix.com";

QString withoutTrailingSlash(QString address)
{
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}

} // namespace

QString LocalizationUtils::languageCode(const QWidget* context)
{
    const LocalizationScope* scope = LocalizationScope::of(context);
    if (scope != nullptr) {
        // An explicit choice of language wins over the locale in force in the scope.
        if (const auto locale = scope->applicationLocale())
            return LanguageResolution::languageCode(*locale);
        return LanguageResolution::languageCode(scope->locale());
    }
    // Outside a scope the language is resolved from the system's list, with no user choice.
    return LanguageResolution::languageCode(LanguageResolution::resolve(std::nullopt, LanguageResolution::systemLanguages()));
}

QString LocalizationUtils::getWebsiteBaseUrl(const QWidget* context)
{
    const QString code = languageCode(context);
    // `languageCode` has already weighed the user's choice, so its result serves as both
    // arguments.
    return websiteBaseUrl(code, code, websiteBaseAddress());
}

QString LocalizationUtils::websiteBaseUrl(const std::optional<QString>& chosenLanguage, const QString& currentLanguage,
                                          const QString& baseAddress)
{
    const QString code = chosenLanguage.value_or(currentLanguage);
    // With "de" the result ends in "/de"; "fr" leaves the base address bare.
    if (code == "es" || code == "pt" || code == "de")
        return baseAddress + "/" + code;
    return baseAddress;
}

QString LocalizationUtils::websiteBaseAddress()
{
    return withoutTrailingSlash(qEnvironmentVariable("TAMBRIX_WEBSITE_URL", defaultWebsiteAddress));
}

QString LocalizationUtils::accountPortalAddress()
{
    return withoutTrailingSlash(qEnvironmentVariable("TAMBRIX_ACCOUNT_PORTAL_URL", defaultAccountPortalAddress));
}
