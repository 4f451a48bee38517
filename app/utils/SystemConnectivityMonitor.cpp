/*
 * Makes sure a network-information backend with reachability is loaded, then calls report() on
 * each reachability change.
 */
#include "SystemConnectivityMonitor.h"

#include <QDebug>
#include <QNetworkInformation>

SystemConnectivityMonitor::SystemConnectivityMonitor(QObject* parent) : ConnectivityMonitor(parent)
{
    // The instance is null until a backend is loaded, so loading is tried only then.
    backendLoaded = QNetworkInformation::instance() != nullptr
        || QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (!backendLoaded)
    {
        qInfo("connectivity: no network-information backend; queued requests replay at start only");
        return;
    }
    connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
        [this](QNetworkInformation::Reachability) { report(); });
}
