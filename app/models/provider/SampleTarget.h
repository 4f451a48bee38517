#pragma once

#include <QObject>

// A song preview played while no run is open: it takes its position and length from the engine's clock.
class SampleTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The preview's position and length in seconds, from the engine's clock.
    virtual void timeUpdated(double position, double length) = 0;

signals:
    void changed();
};
