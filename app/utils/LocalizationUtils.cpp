#include "LocalizationUtils.h"

#include "LanguageResolution.h"
#include "LocalizationScope.h"

namespace {

const char* const defaultWebsiteAddress = "https://www.tambrix.com";

} // namespace

QString LocalizationUtils::getWebsiteBaseUrl(const QWidget* context)
{
    const LocalizationScope* scope = LocalizationScope::of(context);
    std::optional<QString> chosen;
    QLocale current;
    if (scope != nullptr) {
        if (const auto locale = scope->applicationLocale())
            chosen = LanguageResolution::languageCode(*locale);
        current = scope->locale();
    } else {
        current = LanguageResolution::resolve(std::nullopt, LanguageResolution::systemLanguages());
    }
    return websiteBaseUrl(chosen, LanguageResolution::languageCode(current), websiteBaseAddress());
}

QString LocalizationUtils::websiteBaseUrl(const std::optional<QString>& chosenLanguage, const QString& currentLanguage,
                                          const QString& baseAddress)
{
    const QString code = chosenLanguage.value_or(currentLanguage);
    if (code == "es" || code == "pt" || code == "de")
        return baseAddress + "/" + code;
    return baseAddress;
}

QString LocalizationUtils::websiteBaseAddress()
{
    QString address = qEnvironmentVariable("TAMBRIX_WEBSITE_URL", defaultWebsiteAddress);
    while (address.endsWith('/'))
        address.chop(1);
    return address;
}
