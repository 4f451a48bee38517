/*
 * Joins a base address from LocalizationUtils with a fixed page path and hands the result to
 * Browser::open. The context widget is only passed on to find the website's base; the account
 * portal's address needs none.
 */
#include "FeedbackHelper.h"

#include "Browser.h"
#include "LocalizationUtils.h"
#include "services/analytics/FreePlayAnalytics.h"

#include <QUrl>

namespace FeedbackHelper {

void sendGenericSupportEmail(const QWidget* context)
{
    FreePlayAnalytics::supportEmailTapped();
    Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context) + QStringLiteral("/pages/contact")));
}

void openWebsite()
{
    FreePlayAnalytics::feedbackTapped();
    Browser::open(QUrl(LocalizationUtils::accountPortalAddress() + QStringLiteral("/login")));
}

void openSetupPage(const QWidget* context)
{
    Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context) + QStringLiteral("/pages/connect-your-drums-to-mac")));
}

} // namespace FeedbackHelper
