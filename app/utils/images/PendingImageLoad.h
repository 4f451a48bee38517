#pragma once

#include <QImage>
#include <QObject>

#include <optional>

// One download of the image cache in flight: later loads of the same address wait for its result instead
// of downloading again.
class PendingImageLoad : public QObject
{
    Q_OBJECT
public:
    void finish(std::optional<QImage> image)
    {
        result = std::move(image);
        done = true;
        emit finished();
    }

    bool done = false;
    std::optional<QImage> result;

signals:
    void finished();
};
