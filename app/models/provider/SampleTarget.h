#pragma once

#include <QObject>
#include "models/classes/SongTimes.h"

// A song preview played while no run is open: it takes its position and length from the engine's clock.
class SampleTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void timeUpdated(const SongTimes& times) = 0;

signals:
    void changed();
};
