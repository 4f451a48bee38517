#pragma once

#include <QObject>

// Tells its listeners that the network connectivity changed. The system's monitor is a subclass; tests
// report changes themselves.
class ConnectivityMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    void report() { emit changed(); }

signals:
    void changed();
};
