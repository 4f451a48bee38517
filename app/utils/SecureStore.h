#pragma once

#include "LifeGuard.h"
#include "SecretBackend.h"

#include <QCoroTask>

#include <chrono>
#include <map>
#include <memory>
#include <optional>

// The application's secrets (the session tokens, the firmware token). Writes and removals are started, not
// awaited, but a read made right after them already sees the new value: an in-memory copy answers every
// key once read or written, and the backend receives the changes one after another, in order.
class SecureStore
{
public:
    explicit SecureStore(std::unique_ptr<SecretBackend> backend);
    ~SecureStore();

    // The process's store: the system keyring, or the user-only file where no keyring runs.
    static SecureStore& instance();

    QCoro::Task<std::optional<QString>> read(const QString& key);
    void write(const QString& key, const QString& value);
    void remove(const QString& key);
    // Completes once every change started so far has reached the backend.
    QCoro::Task<> flush();
    // Turns the event loop until every change started so far has reached the backend, or the limit passes:
    // at the program's end a change still waiting its turn would otherwise be dropped.
    void finishPendingChanges(std::chrono::milliseconds limit);

private:
    QCoro::Task<> applyPending();

    std::unique_ptr<SecretBackend> backend;
    std::map<QString, std::optional<QString>> cache;
    std::vector<std::pair<QString, std::optional<QString>>> pending;
    bool applying = false;
    // Last, so it is the first to go: a backend's answer that comes after the store leaves it alone.
    LifeGuard life;
};
