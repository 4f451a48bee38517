/*
 * Works out the web address of the playing-style clip and runs the page that streams it, between
 * the sensor calibration page and the avoid-hitting page. The host comes from portalHost, is
 * checked and rebuilt by streamAddress, and reaches the base class as finished text.
 */
#include "HowToPlayScreen.h"

#include "AvoidHittingScreen.h"
#include "CalibrateSensorsScreen.h"
#include "OnboardingNavigation.h"
#include "services/analytics/OnboardingAnalytics.h"

#include "services/api/ApiClient.h"
#include "utils/SettingsStore.h"

#include "AppLocalizations.h"

#include <QHostAddress>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(howToPlayLog, "tambrix.onboarding.howtoplay")

QString HowToPlayScreen::streamAddress(const QUrl& host)
{
    const QString scheme = host.scheme().toLower();
    const bool loopback = host.host() == QStringLiteral("localhost") || QHostAddress(host.host()).isLoopback();
    if (!host.isValid() || host.host().isEmpty() || !(scheme == "https" || (scheme == "http" && loopback)))
    {
        qCWarning(howToPlayLog) << "No secure portal host for the playing clip:" << host.toString();
        return QString();
    }
    // Scheme, host and port survive: a host given with port 8443 and the path /a?b=1 keeps the
    // port, loses the rest and gets videoPath.
    QUrl address = host.adjusted(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    address.setPath(videoPath);
    return address.toString();
}

QUrl HowToPlayScreen::portalHost()
{
    // An empty setting counts as unset. The stored text is not checked here; streamAddress rejects
    // what it cannot use.
    if (const std::optional<QString> stored = SettingsStore::instance().getString(portalHostKey); stored && !stored->isEmpty())
        return QUrl(*stored);
    return ApiClient::serverUrl(ApiClient::environment());
}

HowToPlayScreen::HowToPlayScreen(QWidget* parent)
    : CalibrationScreen("howToPlayScreen", streamAddress(portalHost()),
          { [](const AppLocalizations& texts) { return texts.howToPlayTitle(); },
              [](const AppLocalizations& texts) { return texts.howToPlayBody(); }, {} },
          true, VideoPlacement::overlay, parent)
{
    // This page sends the calibration page's presented event and the avoid-hitting back event, as the
    // event catalogue has always counted them.
    OnboardingAnalytics::calibrateScreenPresented();
}

void HowToPlayScreen::continuePressed()
{
    OnboardingAnalytics::howToPlayContinueTapped(seconds());
    OnboardingNavigation::open(this, new AvoidHittingScreen, OnboardingNavigation::replacing());
}

void HowToPlayScreen::backPressed()
{
    OnboardingAnalytics::avoidBackTapped();
    OnboardingNavigation::open(this, new CalibrateSensorsScreen, OnboardingNavigation::replacing());
}
