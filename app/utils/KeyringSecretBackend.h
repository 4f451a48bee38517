#pragma once

#include "FileSecretBackend.h"
#include "LifeGuard.h"

#include <memory>

// Secrets in the system keyring (Secret Service, through QtKeychain). When no keyring service answers, the
// backend falls back to the user-only file for the rest of the process.
class KeyringSecretBackend : public SecretBackend
{
public:
    explicit KeyringSecretBackend(QString serviceName, std::unique_ptr<SecretBackend> fallback);

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

private:
    static bool keyringMayRun();

    QString service;
    std::unique_ptr<SecretBackend> fallback;
    bool useFallback;
    // Last, so it is the first to go: a keyring that answers after the backend left leaves it alone.
    LifeGuard life;
};
