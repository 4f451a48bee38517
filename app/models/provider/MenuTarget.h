#pragma once

#include <QObject>
#include <QCoroTask>
#include <QString>

class DurationTarget;
class PlayAlongTarget;
class PlaybackTarget;
class VolumeTarget;

// The host menu's commands, run against the open run's models (each none while no run is open).
class MenuTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QCoro::Task<> handleClick(const QString& command, PlayAlongTarget* playAlong, PlaybackTarget* playback,
        VolumeTarget* volume, DurationTarget* duration) = 0;

signals:
    void changed();
};
