#pragma once

#include <QImage>
#include <QMetaObject>
#include <QObject>
#include <QUrl>

#include <optional>

// The picture of one network address for a view: requested through the shared image cache with the REST
// client's token headers, and only once the client has set its token header map for the first time.
// While there is no picture (no map yet, loading, failed) `image()` is none and the view shows its grey.
class CoverArtSource : public QObject
{
    Q_OBJECT

public:
    explicit CoverArtSource(QObject* parent = nullptr);

    void setAddress(const QUrl& address);
    const QUrl& address() const { return url; }
    const std::optional<QImage>& image() const { return picture; }
    // Asks again after a change of the token header map or the address; a failed load is not retried.
    void refresh();

signals:
    void changed();

private:
    void load();

    QUrl url;
    std::optional<QImage> picture;
    bool requested = false;
    QMetaObject::Connection headersConnection;
};
