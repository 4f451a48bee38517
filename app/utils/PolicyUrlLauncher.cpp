#include "PolicyUrlLauncher.h"

#include "Browser.h"
#include "LocalizationUtils.h"
#include "services/analytics/AnalyticsSink.h"

namespace {

QString locationName(PolicyLocation location)
{
    return location == PolicyLocation::info ? QStringLiteral("PolicyLocation.info") : QStringLiteral("PolicyLocation.signUp");
}

void openPage(const char* event, PolicyLocation location, const QWidget* context, const char* path)
{
    AnalyticsSink::shared().logEvent(QString::fromLatin1(event), { { QStringLiteral("location"), locationName(location) } });
    Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context) + QString::fromLatin1(path)));
}

} // namespace

namespace PolicyUrlLauncher {

void openPrivacyPolicy(PolicyLocation location, const QWidget* context)
{
    openPage("privacy_policy_tapped", location, context, "/pages/privacy-notice");
}

void openTermsOfUse(PolicyLocation location, const QWidget* context)
{
    openPage("terms_of_use_tapped", location, context, "/pages/terms-and-conditions");
}

} // namespace PolicyUrlLauncher
