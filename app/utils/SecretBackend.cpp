#include "SecretBackend.h"

QCoro::Task<std::optional<QString>> MemorySecretBackend::read(QString key)
{
    const auto found = values.find(key);
    if (found == values.end())
        co_return std::nullopt;
    // A copy: QCoro 0.8 moves out of a co_returned non-const lvalue, which would empty the stored value.
    const QString value = found->second;
    co_return value;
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
