#include "FeedbackHelper.h"

#include "Browser.h"
#include "LocalizationUtils.h"

#include <QUrl>

void FeedbackHelper::openSetupPage(const QWidget* context)
{
    Browser::open(QUrl(LocalizationUtils::getWebsiteBaseUrl(context) + QStringLiteral("/pages/connect-your-drums-to-mac")));
}
