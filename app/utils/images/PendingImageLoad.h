#pragma once

#include <QImage>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

#include <optional>

// One download of the image cache in flight: later loads of the same address wait for its result instead
// of downloading again. It goes on while a view that asked for it lives (or a caller that named none
// waits); when the last of those views goes, its reply is aborted, so the download ends at once.
class PendingImageLoad : public QObject
{
    Q_OBJECT
public:
    // A view that wants the picture; none pins the download until it ends.
    void wantedBy(const QObject* requester)
    {
        if (!requester)
        {
            pinned = true;
            return;
        }
        ++requesters;
        // Aborted from the event loop, not inside the view's destructor: the waiting view then finds its
        // guard already cleared, never a half-destroyed self.
        connect(requester, &QObject::destroyed, this, [this] {
            if (--requesters == 0 && !pinned)
                QMetaObject::invokeMethod(this, &PendingImageLoad::abort, Qt::QueuedConnection);
        });
    }
    void setReply(QNetworkReply* sent) { reply = sent; }
    // Ends the download: its reply finishes aborted and the load completes with none.
    void abort()
    {
        if (reply)
            reply->abort();
    }
    void finish(std::optional<QImage> image)
    {
        reply = nullptr;
        result = std::move(image);
        done = true;
        emit finished();
    }

    bool done = false;
    std::optional<QImage> result;

signals:
    void finished();

private:
    QPointer<QNetworkReply> reply;
    int requesters = 0;
    bool pinned = false;
};
