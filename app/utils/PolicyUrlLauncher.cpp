/*
 * Records a tap on a legal link, then opens the page in the browser, in the language shown at the
 * widget.
 */
#include "PolicyUrlLauncher.h"

#include "Browser.h"
#include "LocalizationUtils.h"
#include "services/analytics/AccountAnalytics.h"

namespace {

void openPage(const QWidget* context, const char* path)
{
    // The base has no trailing slash, so `path` must begin with one: "/de" and
    // "/pages/privacy-notice" join cleanly.
    Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context) + QString::fromLatin1(path)));
}

} // namespace

namespace PolicyUrlLauncher {

void openPrivacyPolicy(PolicyLocation location, const QWidget* context)
{
    AccountAnalytics::privacyPolicyTapped(location);
    openPage(context, "/pages/privacy-notice");
}

void openTermsOfUse(PolicyLocation location, const QWidget* context)
{
    AccountAnalytics::termsOfUseTapped(location);
    openPage(context, "/pages/terms-and-conditions");
}

} // namespace PolicyUrlLauncher
