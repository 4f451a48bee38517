/*
 * Keeps secrets through QtKeychain jobs and hands over to a second backend when the keyring proves
 * unavailable. Each operation runs one job, suspends until it finishes and sorts the error: an
 * answer from a working keyring ends the call, while a missing service sets `useFallback` and
 * repeats the same operation on the fallback. Nothing here clears that flag, so later calls skip
 * the keyring.
 */
#include "KeyringSecretBackend.h"

#include <QCoroSignal>
#include <QDebug>
#include <qt6keychain/keychain.h>

namespace {

bool backendMissing(QKeychain::Error error)
{
    // OtherError, the library's unspecific failure, counts as a missing service too, so a single
    // one moves this and later operations to the fallback.
    return error == QKeychain::NoBackendAvailable || error == QKeychain::NotImplemented
        || error == QKeychain::OtherError;
}

template <typename Job>
QCoro::Task<QKeychain::Error> run(Job* job)
{
    // The callers own the job through a unique_ptr and its error is read after the signal; a job
    // that also deleted itself would be freed twice.
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
    co_return job->error();
}

} // namespace

KeyringSecretBackend::KeyringSecretBackend(QString serviceName, std::unique_ptr<SecretBackend> fallbackBackend)
    : service(std::move(serviceName)), fallback(std::move(fallbackBackend)), useFallback(!keyringMayRun())
{
}

bool KeyringSecretBackend::keyringMayRun()
{
    // Without a session bus there is no Secret Service; asking would only fail (or try to start a bus).
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

QCoro::Task<std::optional<QString>> KeyringSecretBackend::read(QString key)
{
    if (!useFallback)
    {
        auto job = std::make_unique<QKeychain::ReadPasswordJob>(service);
        job->setKey(key);
        const LifeGuard::Watch alive = life.watch();
        const QKeychain::Error error = co_await run(job.get());
        // Checked before any member is touched. The job and the error live in the coroutine frame,
        // so they outlast the backend.
        if (!alive)
            co_return std::nullopt;
        if (error == QKeychain::NoError)
            co_return job->textData();
        if (error == QKeychain::EntryNotFound)
            co_return std::nullopt;
        if (!backendMissing(error))
            co_return std::nullopt;
        qWarning() << "secrets: no keyring service; keeping secrets in a user-only file";
        useFallback = true;
    }
    co_return co_await fallback->read(key);
}

QCoro::Task<> KeyringSecretBackend::write(QString key, QString value)
{
    if (!useFallback)
    {
        auto job = std::make_unique<QKeychain::WritePasswordJob>(service);
        job->setKey(key);
        job->setTextData(value);
        const LifeGuard::Watch alive = life.watch();
        const QKeychain::Error error = co_await run(job.get());
        if (!alive)
            co_return;
        if (error == QKeychain::NoError)
            co_return;
        if (!backendMissing(error))
        {
            qWarning() << "secrets: the keyring refused to store a secret";
            co_return;
        }
        qWarning() << "secrets: no keyring service; keeping secrets in a user-only file";
        useFallback = true;
    }
    co_await fallback->write(key, value);
}

QCoro::Task<> KeyringSecretBackend::remove(QString key)
{
    if (!useFallback)
    {
        auto job = std::make_unique<QKeychain::DeletePasswordJob>(service);
        job->setKey(key);
        const LifeGuard::Watch alive = life.watch();
        const QKeychain::Error error = co_await run(job.get());
        if (!alive)
            co_return;
        // Success and an entry that was not found both end here, as neither means a missing
        // service.
        if (!backendMissing(error))
            co_return;
        useFallback = true;
    }
    co_await fallback->remove(key);
}
