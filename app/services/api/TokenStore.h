#pragma once

#include "models/classes/Tokens.h"
#include "utils/LifeGuard.h"

#include <QCoroTask>

#include <optional>

class SecureStore;
class SettingsStore;

// The session tokens under "tokenString" in the secure store. A plaintext copy that an earlier version left
// in the settings store is moved into the secure store at the first read and deleted there.
class TokenStore
{
public:
    static inline const QString key = QStringLiteral("tokenString");

    TokenStore(SecureStore& secureStore, SettingsStore& settings);

    // The stored text, or none.
    QCoro::Task<std::optional<QString>> readText();
    // The stored tokens, or none when nothing is stored or the text does not decode.
    QCoro::Task<std::optional<Tokens>> read();

    // Started, not awaited; the next read sees the new value at once.
    void writeText(const QString& json);
    void write(const Tokens& tokens);
    void remove();

private:
    SecureStore& secure;
    SettingsStore& settings;
    LifeGuard life;
};
