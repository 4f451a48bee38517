#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

// Where secrets are kept: the system keyring, a user-only file, or memory in tests.
class SecretBackend
{
public:
    virtual ~SecretBackend() = default;
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    virtual QCoro::Task<> write(QString key, QString value) = 0;
    virtual QCoro::Task<> remove(QString key) = 0;
};

// Secrets in memory only, for tests.
class MemorySecretBackend : public SecretBackend
{
public:
    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<> write(QString key, QString value) override;
    QCoro::Task<> remove(QString key) override;

    const std::map<QString, QString>& contents() const { return values; }

private:
    std::map<QString, QString> values;
};
