/*
 * Answers reads from an in-memory cache and asks the backend only on a miss, while writes and
 * removals change the cache at once and queue the same change for the backend. One applyPending
 * coroutine at a time drains that queue, and the applying flag marks it as running.
 * finishPendingChanges and flush both wait until the queue is empty and that flag is down.
 */
#include "SecureStore.h"

#include "KeyringSecretBackend.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QEventLoop>
#include <QTimer>

SecureStore::SecureStore(std::unique_ptr<SecretBackend> secretBackend) : backend(std::move(secretBackend)) {}

SecureStore::~SecureStore() = default;

SecureStore& SecureStore::instance()
{
    static SecureStore store(std::make_unique<KeyringSecretBackend>(
        QStringLiteral("Tambrix"), std::make_unique<FileSecretBackend>()));
    static const bool finishedAtQuit = [] {
        // A sign-in's new tokens or a sign-out's removal made just before quitting still reach the disk.
        if (QCoreApplication* application = QCoreApplication::instance())
            QObject::connect(application, &QCoreApplication::aboutToQuit, application,
                [] { store.finishPendingChanges(std::chrono::seconds(3)); });
        return true;
    }();
    Q_UNUSED(finishedAtQuit);
    return store;
}

QCoro::Task<std::optional<QString>> SecureStore::read(const QString& key)
{
    // Copies, never the cache entry itself: QCoro 0.8 moves out of a co_returned non-const lvalue.
    if (const auto found = cache.find(key); found != cache.end())
    {
        const std::optional<QString> cached = found->second;
        co_return cached;
    }
    // The key is a reference that may not outlive the suspension, so the coroutine keeps its own
    // copy.
    const QString wanted = key;
    const LifeGuard::Watch alive = life.watch();
    std::optional<QString> value = co_await backend->read(wanted);
    // Once the store is gone its cache is too, so the answer goes back without touching a member.
    if (!alive)
        co_return value;
    // A change made while the backend was answering is newer than its answer.
    if (const auto found = cache.find(wanted); found != cache.end())
    {
        const std::optional<QString> newer = found->second;
        co_return newer;
    }
    cache[wanted] = value;
    co_return value;
}

void SecureStore::write(const QString& key, const QString& value)
{
    cache[key] = value;
    pending.emplace_back(key, value);
    if (!applying)
        applyPending();
}

void SecureStore::remove(const QString& key)
{
    // An empty optional records a known absence: a later read finds the entry and returns nullopt
    // without asking the backend.
    cache[key] = std::nullopt;
    pending.emplace_back(key, std::nullopt);
    if (!applying)
        applyPending();
}

QCoro::Task<> SecureStore::applyPending()
{
    applying = true;
    const LifeGuard::Watch alive = life.watch();
    while (!pending.empty())
    {
        // Copied and taken off the queue before the await, since a write made meanwhile appends to
        // the vector and may move its elements.
        auto [key, value] = pending.front();
        pending.erase(pending.begin());
        if (value)
            co_await backend->write(key, *value);
        else
            co_await backend->remove(key);
        if (!alive)
            co_return;
    }
    applying = false;
}

void SecureStore::finishPendingChanges(std::chrono::milliseconds limit)
{
    // An empty queue alone does not mean done: the last change has already left it while the
    // backend still works on it.
    if (!applying && pending.empty())
        return;
    QEventLoop loop;
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!applying && pending.empty())
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

QCoro::Task<> SecureStore::flush()
{
    const LifeGuard::Watch alive = life.watch();
    while (applying || !pending.empty())
    {
        co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        if (!alive)
            co_return;
    }
}
