#include "SecretBackend.h"

QCoro::Task<std::optional<QString>> MemorySecretBackend::read(QString key)
{
    const auto found = values.find(key);
    if (found == values.end())
        co_return std::nullopt;
    co_return found->second;
}

QCoro::Task<> MemorySecretBackend::write(QString key, QString value)
{
    values[key] = value;
    co_return;
}

QCoro::Task<> MemorySecretBackend::remove(QString key)
{
    values.erase(key);
    co_return;
}
