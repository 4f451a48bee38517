#pragma once

#include <QObject>

// The loading state of the song being opened.
class SongLoadingTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The host's download progress of the current song file, 0 to 1.
    virtual void updateDownloadProgress(double progress) = 0;

signals:
    void changed();
};
