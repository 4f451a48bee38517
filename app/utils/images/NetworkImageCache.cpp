/*
 * Looks for a picture in memory, then in its file, then in a download already running, and starts
 * a download of its own when all three fail. load() registers a PendingImageLoad under the
 * address, fetch() decodes and stores what download() brings, and load() then removes the entry
 * and wakes those waiting on it. Decoding runs on the calling thread; the file write goes to the
 * worker pool. load() and fetch() check the cache through a QPointer after suspending, because it
 * may be destroyed meanwhile.
 */
#include "NetworkImageCache.h"

#include "utils/WorkerPool.h"

#include "services/api/ApiClient.h"
#include "services/songs/SongApiService.h"

#include <QCoroFuture>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

#include "utils/PrivateFiles.h"
#include <QtConcurrent/QtConcurrentRun>

namespace {

std::unique_ptr<NetworkImageCache>& sharedCache()
{
    static std::unique_ptr<NetworkImageCache> cache;
    return cache;
}

QString keyOf(const QUrl& url)
{
    // One spelling serves the memory, the flight map and the file name's hash; addresses that
    // differ just in their query are separate pictures.
    return url.toString(QUrl::FullyEncoded);
}

std::optional<QImage> decode(const QByteArray& bytes)
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes) || image.isNull())
        return std::nullopt;
    return image;
}

} // namespace

NetworkImageCache::NetworkImageCache(Options options)
    : filesFolder(options.folder.isEmpty() ? folderPath() : options.folder),
      ownServer(options.ownServer ? std::move(options.ownServer) : [] { return ApiClient::serverUrl(ApiClient::environment()); })
{
    // Paths are made by plain concatenation with the file name, so the slash must be there.
    if (!filesFolder.endsWith(QLatin1Char('/')))
        filesFolder += QLatin1Char('/');
    // About 64 MB of decoded pixels; the cost of an entry is its size in KiB.
    memory.setMaxCost(64 * 1024);
    // Headers may carry the token: a redirect never takes them to another origin.
    network.setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
}

NetworkImageCache::~NetworkImageCache()
{
    // Each abort finishes its reply at once: the download's coroutines complete while the cache still
    // stands, instead of staying suspended on a reply the manager deletes.
    std::vector<std::shared_ptr<PendingImageLoad>> downloads;
    // A copy of the list: an aborted flight resumes load(), which erases its entry from `inFlight`
    // and would upset a loop over the map itself.
    for (const auto& [key, flight] : inFlight)
        downloads.push_back(flight);
    for (const auto& flight : downloads)
        flight->abort();
}

NetworkImageCache& NetworkImageCache::shared()
{
    auto& cache = sharedCache();
    if (!cache)
        cache = std::make_unique<NetworkImageCache>();
    return *cache;
}

void NetworkImageCache::install(std::unique_ptr<NetworkImageCache> cache)
{
    // The former cache is destroyed here, which aborts its downloads; references taken from
    // shared() earlier end with it.
    sharedCache() = std::move(cache);
}

QString NetworkImageCache::folderPath()
{
    return SongApiService::cacheRoot() + QStringLiteral("/libCachedImageData/");
}

QString NetworkImageCache::fileName(const QUrl& url)
{
    return QString::fromLatin1(QCryptographicHash::hash(keyOf(url).toUtf8(), QCryptographicHash::Sha256).toHex());
}

bool NetworkImageCache::isFetchable(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

bool NetworkImageCache::isOwnServer(const QUrl& url) const
{
    const QUrl server = ownServer();
    // A missing port counts as the scheme's default, so an https address without one matches the
    // same host with port 443.
    const auto defaultPort = [](const QUrl& address) { return address.scheme().toLower() == QLatin1String("https") ? 443 : 80; };
    return server.isValid() && url.scheme().compare(server.scheme(), Qt::CaseInsensitive) == 0
        && url.host().compare(server.host(), Qt::CaseInsensitive) == 0
        && url.port(defaultPort(url)) == server.port(defaultPort(server));
}

std::optional<QImage> NetworkImageCache::inMemory(const QUrl& url) const
{
    // The cache owns the image and may drop it at a later insert, so a copy is returned; it shares
    // the pixels until one side writes.
    if (const QImage* image = memory.object(keyOf(url)))
        return *image;
    return std::nullopt;
}

void NetworkImageCache::remember(const QString& key, const QImage& image)
{
    // A 512 by 512 picture at four bytes per pixel has 1048576 bytes and costs 1024, so 64 of them
    // fill the limit of 65536. Anything under 1 KiB still costs 1. QCache owns the new image and
    // deletes it at once if its cost alone exceeds the limit.
    const qsizetype kib = std::max<qsizetype>(1, image.sizeInBytes() / 1024);
    memory.insert(key, new QImage(image), kib);
}

QCoro::Task<std::optional<QImage>> NetworkImageCache::load(QUrl url, Headers headers, const QObject* requester)
{
    if (!isFetchable(url))
        co_return std::nullopt;
    const QString key = keyOf(url);
    if (const QImage* image = memory.object(key))
        co_return *image;

    const QString path = filesFolder + fileName(url);
    QFile stored(path);
    if (stored.open(QIODevice::ReadOnly))
    {
        if (std::optional<QImage> image = decode(stored.readAll()))
        {
            remember(key, *image);
            co_return image;
        }
        // A damaged file is fetched again.
        stored.close();
        stored.remove();
    }

    // Nothing suspends between this lookup and the registration below, so two loads of one address
    // cannot both start a download.
    if (auto pending = inFlight.find(key); pending != inFlight.end())
    {
        // Held by a pointer of its own: the map entry is erased before finished() is emitted, and
        // the flight must last until its result is read.
        const std::shared_ptr<PendingImageLoad> waited = pending->second;
        waited->wantedBy(requester);
        if (!waited->done)
            co_await qCoro(waited.get(), &PendingImageLoad::finished);
        co_return waited->result;
    }
    auto flight = std::make_shared<PendingImageLoad>();
    flight->wantedBy(requester);
    inFlight[key] = flight;
    const QPointer<NetworkImageCache> self(this);
    std::optional<QImage> image = co_await fetch(url, key, std::move(headers), flight);
    // The cache may have gone while the picture was stored on the worker pool; its waiters still get it.
    if (self)
        inFlight.erase(key);
    // Called for a failure too, or the waiters would stay suspended. The entry is already gone, so
    // a waiter that asks again on waking starts afresh.
    flight->finish(image);
    co_return image;
}

QCoro::Task<std::optional<QImage>> NetworkImageCache::fetch(QUrl url, QString key, Headers headers, std::shared_ptr<PendingImageLoad> flight)
{
    const QString path = filesFolder + fileName(url);
    const QPointer<NetworkImageCache> self(this);
    const std::optional<QByteArray> bytes = co_await download(url, std::move(headers), std::move(flight));
    // `memory` and `filesFolder` belong to the cache, so nothing below may run once it is gone.
    if (!bytes || !self)
        co_return std::nullopt;
    std::optional<QImage> image = decode(*bytes);
    if (!image)
        co_return std::nullopt;
    // Done before the write is awaited: requests made meanwhile are served from memory, and a
    // failed write does not lose the picture.
    remember(key, *image);

    // Stored on a worker, since the commit waits for the disk, and awaited: whoever asks next, this program or
    // its next start, finds the file. (A named future: g++ 12 mishandles temporaries in co_await.)
    const QString folder = filesFolder;
    // The worker is given copies and does not touch the cache, which may be destroyed while the
    // write runs.
    const QString name = fileName(url);
    QFuture<void> storing = QtConcurrent::run(&workerPool(), [folder, path, name, stored = *bytes] {
        // Covers and profile pictures say whom the user follows: the user's alone, like the data folder.
        PrivateFiles::makeFolderBelow(SongApiService::cacheRoot(), folder);
        // QSaveFile writes to a temporary file that commit() renames, so a reader does not meet
        // half a picture.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly) && file.write(stored) == stored.size() && file.commit())
            PrivateFiles::restrictFile(path);
        else
            qDebug() << "Image cache: could not store" << name;
    });
    co_await storing;
    co_return image;
}

QCoro::Task<std::optional<QByteArray>> NetworkImageCache::download(QUrl url, Headers headers, std::shared_ptr<PendingImageLoad> flight)
{
    QNetworkRequest request(url);
    if (isOwnServer(url))
        for (const auto& [name, value] : headers)
            request.setRawHeader(name, value);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setTransferTimeout(30000);

    // Deleted later, not at once: this coroutine may be resumed from within the reply's own
    // finished signal.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(network.get(request), [](QNetworkReply* r) { r->deleteLater(); });
    QNetworkReply* raw = reply.get();
    flight->setReply(raw);
    // The announced total rejects a large answer early; the received count catches one of unknown
    // size, whose total is -1.
    connect(raw, &QNetworkReply::downloadProgress, raw, [raw](qint64 received, qint64 total) {
        if (received > maximumBytes || total > maximumBytes)
            raw->abort();
    });
    if (!reply->isFinished())
        co_await reply.get();

    // Without an HTTP answer, as after a refused connection, the attribute is missing and the
    // status is 0. A 204 passes with no bytes, and decode() then makes it none.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299)
        co_return std::nullopt;
    co_return reply->readAll();
}
