#pragma once

#include "models/classes/SongTimes.h"

#include <QObject>

// A song preview played while no run is open: it takes its position and length from the engine's clock.
class SampleTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The engine's clock; a preview takes its position and total.
    virtual void timeUpdated(const SongTimes& times) = 0;

signals:
    void changed();
};
