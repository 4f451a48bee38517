#pragma once

#include "ConnectivityMonitor.h"

// The system's reachability changes, where the platform offers a network-information backend; without
// one no change is ever reported.
class SystemConnectivityMonitor : public ConnectivityMonitor
{
    Q_OBJECT

public:
    explicit SystemConnectivityMonitor(QObject* parent = nullptr);

    bool hasBackend() const { return backendLoaded; }

private:
    bool backendLoaded = false;
};
