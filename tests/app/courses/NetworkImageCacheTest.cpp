#include "ApiTestFixture.h"
#include "services/api/HttpTraffic.h"
#include "utils/WorkerPool.h"
#include "utils/images/NetworkImageCache.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtConcurrent/QtConcurrentRun>

namespace {

using Json = nlohmann::ordered_json;

// A load that is not waited for, as a view starts it; `ended` holds its result once it completes.
struct DetachedLoad
{
    std::optional<std::optional<QImage>> ended;
};

QCoro::Task<> follow(QCoro::Task<std::optional<QImage>> load, std::shared_ptr<DetachedLoad> into)
{
    into->ended = co_await std::move(load);
}

// Keeps every thread of the worker pool busy until released, so a job queued meanwhile waits for it.
class HeldWorkerPool
{
public:
    HeldWorkerPool()
    {
        for (int i = 0; i < threads; ++i)
            jobs.push_back(QtConcurrent::run(&workerPool(), [this] {
                started.release();
                gate.acquire();
            }));
    }
    ~HeldWorkerPool()
    {
        release();
        for (QFuture<void>& job : jobs)
            job.waitForFinished();
    }
    bool holding() { return started.tryAcquire(threads, 10000); }
    void release()
    {
        gate.release(threads - released);
        released = threads;
    }

private:
    const int threads = workerPool().maxThreadCount();
    int released = 0;
    QSemaphore started;
    QSemaphore gate;
    std::vector<QFuture<void>> jobs;
};

} // namespace

// The cache against the account server's double, with its files in a fresh folder.
class NetworkImageCacheTest : public ApiTestFixture
{
protected:
    void SetUp() override
    {
        ApiTestFixture::SetUp();
        ASSERT_TRUE(files.isValid());
        server->clearJournal();
    }

    std::unique_ptr<NetworkImageCache> makeCache(std::function<QUrl()> ownServer = {})
    {
        return std::make_unique<NetworkImageCache>(NetworkImageCache::Options { files.path(), std::move(ownServer) });
    }
    QUrl cover(int courseId) const { return server->url().resolved(QUrl(QString("/courses/%1/image").arg(courseId))); }
    std::optional<QImage> load(NetworkImageCache& cache, const QUrl& url, NetworkImageCache::Headers headers = token)
    {
        return run(cache.load(url, std::move(headers)));
    }
    std::vector<Json> coverRequests(int courseId) { return server->requestsTo("GET", "/courses/" + std::to_string(courseId) + "/image"); }
    QStringList storedFiles() const { return QDir(files.path()).entryList(QDir::Files); }

    static inline const NetworkImageCache::Headers token { { "Authentication", "secret-token" } };
    QTemporaryDir files;
};

TEST_F(NetworkImageCacheTest, OwnServerImageIsFetchedOnceWithTheTokenAndKeptUnderItsHash)
{
    auto cache = makeCache();
    const std::optional<QImage> image = load(*cache, cover(1));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(320, 144));

    const auto requests = coverRequests(1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0]["headers"].value("Authentication", ""), "secret-token");
    const QString name = NetworkImageCache::fileName(cover(1));
    EXPECT_EQ(name.size(), 64);
    EXPECT_EQ(storedFiles(), QStringList { name });
    EXPECT_TRUE(cache->inMemory(cover(1)));

    EXPECT_TRUE(load(*cache, cover(1))) << "from memory";
    auto restarted = makeCache();
    EXPECT_FALSE(restarted->inMemory(cover(1)));
    EXPECT_EQ(load(*restarted, cover(1))->size(), QSize(320, 144)) << "from the file";
    EXPECT_EQ(coverRequests(1).size(), 1u);
}

TEST_F(NetworkImageCacheTest, OtherOriginsGetNoHeaders)
{
    // The double stands in for a foreign host: our server is elsewhere.
    auto cache = makeCache([] { return QUrl("http://127.0.0.1:1/api"); });
    ASSERT_TRUE(load(*cache, cover(2)));
    const auto requests = coverRequests(2);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_FALSE(requests[0]["headers"].contains("Authentication"));
}

TEST_F(NetworkImageCacheTest, OriginIsSchemeHostAndPort)
{
    auto cache = makeCache([] { return QUrl("https://api.example.org/v2"); });
    EXPECT_TRUE(cache->isOwnServer(QUrl("https://API.example.org/courses/1/image")));
    EXPECT_TRUE(cache->isOwnServer(QUrl("https://api.example.org:443/x")));
    EXPECT_FALSE(cache->isOwnServer(QUrl("http://api.example.org/x")));
    EXPECT_FALSE(cache->isOwnServer(QUrl("https://api.example.org:8443/x")));
    EXPECT_FALSE(cache->isOwnServer(QUrl("https://api.example.org.evil.test/x")));
}

TEST_F(NetworkImageCacheTest, OnlyHttpAndHttpsAddressesAreFetched)
{
    auto cache = makeCache();
    QFile local(files.filePath("picture.bmp"));
    for (const QString& address : { QString("file://%1").arg(local.fileName()), QString("ftp://127.0.0.1/a.png"),
             QString("data:image/png;base64,AAAA"), QString("/courses/1/image"), QString() })
        EXPECT_FALSE(load(*cache, QUrl(address))) << address.toStdString();
    EXPECT_TRUE(server->journal().empty());
    EXPECT_TRUE(storedFiles().isEmpty());
}

TEST_F(NetworkImageCacheTest, FailuresStoreNothingAndAreNotRetried)
{
    auto cache = makeCache();
    EXPECT_FALSE(load(*cache, cover(999))) << "404";
    EXPECT_EQ(coverRequests(999).size(), 1u);

    server->armFault({ { "path", "/courses/1/image" }, { "kind", "status" }, { "status", 503 }, { "code", "busy" }, { "times", 1 } });
    EXPECT_FALSE(load(*cache, cover(1)));
    server->armFault({ { "path", "/courses/2/image" }, { "kind", "malformed" }, { "status", 200 }, { "body", "not a picture" },
        { "times", 1 } });
    EXPECT_FALSE(load(*cache, cover(2)));
    for (int id : { 1, 2 })
        EXPECT_EQ(coverRequests(id).size(), 1u) << id;
    // A connection closed before any answer: the network stack itself may send the request once more on a
    // new connection; the cache adds no attempt of its own.
    server->armFault({ { "path", "/courses/3/image" }, { "kind", "drop" }, { "times", -1 } });
    EXPECT_FALSE(load(*cache, cover(3)));
    EXPECT_TRUE(storedFiles().isEmpty());
    EXPECT_FALSE(cache->inMemory(cover(1)));
}

TEST_F(NetworkImageCacheTest, DamagedFileIsFetchedAgain)
{
    QFile damaged(files.filePath(NetworkImageCache::fileName(cover(1))));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("truncated");
    damaged.close();

    auto cache = makeCache();
    ASSERT_TRUE(load(*cache, cover(1)));
    EXPECT_EQ(coverRequests(1).size(), 1u);
    ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
    EXPECT_GT(damaged.size(), 1000);
}

// A download belongs to the cache: held by the server for good, it still ends (reply aborted, the load
// completed with none) once every view that asked for it is gone, or the cache itself.
TEST_F(NetworkImageCacheTest, DownloadEndsWhenItsViewsOrTheCacheGo)
{
    server->armFault({ { "path", "/courses/1/image" }, { "kind", "hang" }, { "times", -1 } });
    auto cache = makeCache();
    auto first = std::make_unique<QObject>();
    auto second = std::make_unique<QObject>();
    auto loads = std::vector { std::make_shared<DetachedLoad>(), std::make_shared<DetachedLoad>() };
    follow(cache->load(cover(1), token, first.get()), loads[0]);
    follow(cache->load(cover(1), token, second.get()), loads[1]);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return server->hungRequests() == 1; })) << "one download for both views";
    EXPECT_EQ(HttpTraffic::repliesInFlight(), 1);

    first.reset();
    tambrix::test::runMainLoopFor(200);
    EXPECT_FALSE(loads[0]->ended) << "the other view still wants the picture";
    EXPECT_EQ(HttpTraffic::repliesInFlight(), 1);

    second.reset();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return loads[0]->ended && loads[1]->ended; })) << "the last view gone ends it";
    EXPECT_FALSE(*loads[0]->ended);
    EXPECT_FALSE(*loads[1]->ended);
    EXPECT_EQ(HttpTraffic::repliesInFlight(), 0);

    // Without a view the download is the cache's alone: it ends when the cache goes.
    auto pinned = std::make_shared<DetachedLoad>();
    follow(cache->load(cover(1), token), pinned);
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([] { return HttpTraffic::repliesInFlight() == 1; }));
    cache.reset();
    ASSERT_TRUE(pinned->ended) << "at once, while the cache is destroyed";
    EXPECT_FALSE(*pinned->ended);
    EXPECT_EQ(HttpTraffic::repliesInFlight(), 0);
    EXPECT_TRUE(storedFiles().isEmpty());
}

// A sign-out, a language change or the exit destroys the cache while a picture is still being stored on the
// worker pool: the load then completes with the picture, the file is still written, and nothing reads the
// cache that is gone.
TEST_F(NetworkImageCacheTest, CacheGoneWhileThePictureIsStoredEndsItsLoad)
{
    auto cache = makeCache();
    HeldWorkerPool pool;
    ASSERT_TRUE(pool.holding());
    auto pending = std::make_shared<DetachedLoad>();
    follow(cache->load(cover(1), token), pending);
    // Kept in memory just before the store is queued.
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return cache->inMemory(cover(1)).has_value(); }));
    ASSERT_FALSE(pending->ended) << "the store waits for the pool";

    cache.reset();
    pool.release();
    ASSERT_TRUE(tambrix::test::runEventLoopUntil([&] { return pending->ended.has_value(); }));
    ASSERT_TRUE(*pending->ended);
    EXPECT_EQ((*pending->ended)->size(), QSize(320, 144));
    EXPECT_EQ(storedFiles(), QStringList { NetworkImageCache::fileName(cover(1)) });
}

TEST(NetworkImageCacheFolderTest, FolderIsBelowTheCacheRoot)
{
    EXPECT_TRUE(NetworkImageCache::folderPath().endsWith("/libCachedImageData/"));
    EXPECT_NE(NetworkImageCache::fileName(QUrl("http://a.test/x")), NetworkImageCache::fileName(QUrl("http://a.test/y")));
}
