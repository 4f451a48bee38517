#pragma once

#include "PendingImageLoad.h"
#include "services/api/CountedNetworkAccessManager.h"

#include <QCache>
#include <QCoroTask>
#include <QImage>
#include <QObject>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

// The pictures of network addresses (course covers, album art, profile pictures): decoded images kept in
// memory, their bytes kept as files below the cache folder, each named by the SHA-256 of its address so no
// part of an address ever reaches a path. Only http and https addresses are fetched, each at most once per
// load (a failure is not retried), and the token headers go only to our own server's origin. A download
// belongs to the cache: it ends, aborted, when the views that asked for it are gone or when the cache goes,
// and its callers then get none.
class NetworkImageCache : public QObject
{
    Q_OBJECT

public:
    using Headers = std::map<QByteArray, QByteArray>;

    struct Options
    {
        // Where the files go; empty means `folderPath()`.
        QString folder;
        // Our server's address: the only origin that receives the caller's headers. None means the REST
        // client's server of the current environment.
        std::function<QUrl()> ownServer;
    };

    // Answers larger than this are not images we show; they are dropped unread.
    static constexpr qint64 maximumBytes = 16 * 1024 * 1024;

    explicit NetworkImageCache(Options options);
    NetworkImageCache() : NetworkImageCache(Options()) {}
    ~NetworkImageCache() override;

    // The process's cache, built at first use.
    static NetworkImageCache& shared();
    // Puts a cache in place of the process's one (tests); nullptr goes back to building one at first use.
    static void install(std::unique_ptr<NetworkImageCache> cache);

    // The cache root + "/libCachedImageData/": the folder the cache page measures and clears.
    static QString folderPath();
    // The file name of an address: its SHA-256 in lower-case hex.
    static QString fileName(const QUrl& url);
    static bool isFetchable(const QUrl& url);

    const QString& folder() const { return filesFolder; }
    // Whether the address has our server's scheme, host and port.
    bool isOwnServer(const QUrl& url) const;

    // The picture from memory, from its file, or from one download. None for an address that is not http or
    // https, a failed or aborted download, or bytes that do not decode as an image (nothing is stored then).
    // The requester is the view that shows it: once every view waiting for a download is destroyed, the
    // download is aborted. Without one the download runs until it ends or the cache goes.
    QCoro::Task<std::optional<QImage>> load(QUrl url, Headers headers = {}, const QObject* requester = nullptr);
    // The decoded picture when it is in memory already (a view shows it at once, without a grey flash).
    std::optional<QImage> inMemory(const QUrl& url) const;
    // Forgets the decoded pictures; the files stay.
    void clearMemory() { memory.clear(); }

private:
    QCoro::Task<std::optional<QImage>> fetch(QUrl url, QString key, Headers headers, std::shared_ptr<PendingImageLoad> flight);
    QCoro::Task<std::optional<QByteArray>> download(QUrl url, Headers headers, std::shared_ptr<PendingImageLoad> flight);
    void remember(const QString& key, const QImage& image);

    QString filesFolder;
    std::function<QUrl()> ownServer;
    CountedNetworkAccessManager network;
    QCache<QString, QImage> memory;
    // The downloads in flight by address, so a picture shown twice at once is fetched once.
    std::map<QString, std::shared_ptr<PendingImageLoad>> inFlight;
};
