#pragma once

#include <QString>

#include <optional>

class QWidget;

// Addresses of the product's website in the language of the texts.
class LocalizationUtils
{
public:
    // The website's base address in the shown language: the base address followed by "/" and the language
    // code for German, Spanish and Portuguese, the bare base address otherwise (never a trailing "/").
    // Callers append a path beginning with "/". The language is the user's choice when there is one, else
    // the locale of the widget's localisation scope.
    static QString getWebsiteBaseUrl(const QWidget* context);
    // The language the user sees at the widget: the code of the user's choice, else of the locale in force
    // there (deprecated codes mapped to current ones, "iw" to "he").
    static QString languageCode(const QWidget* context);

    // The rule itself: `chosenLanguage` is the code of the user's choice (none = follow the system),
    // `currentLanguage` the code of the locale the texts are shown in.
    static QString websiteBaseUrl(const std::optional<QString>& chosenLanguage, const QString& currentLanguage,
                                  const QString& baseAddress);

    // The secure address of the website without a trailing "/": the environment variable
    // TAMBRIX_WEBSITE_URL when set, else the product's own address.
    static QString websiteBaseAddress();
    // The account portal's address without a trailing "/": TAMBRIX_ACCOUNT_PORTAL_URL when set, else the
    // product's own portal.
    static QString accountPortalAddress();
};
