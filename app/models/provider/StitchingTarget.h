#pragma once

#include <QObject>
#include <QString>

// The recording of a performance: keeps the engine's audio file for combining with the video.
class StitchingTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    virtual void addAudioFile(const QString& path) = 0;

signals:
    void changed();
};
