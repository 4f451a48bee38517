/*
 * Keeps the session tokens as JSON text under one key. Reading goes through readText, which falls
 * back to the settings store, and text that does not decode counts as no tokens.
 */
#include "TokenStore.h"

#include "utils/JsonFormatError.h"
#include "utils/SecureStore.h"
#include "utils/SettingsStore.h"

TokenStore::TokenStore(SecureStore& secureStore, SettingsStore& settingsStore)
    : secure(secureStore), settings(settingsStore)
{
}

QCoro::Task<std::optional<QString>> TokenStore::readText()
{
    // Taken before the await: if this store is destroyed while the read is suspended, settings
    // must not be touched afterwards.
    const LifeGuard::Watch alive = life.watch();
    std::optional<QString> stored = co_await secure.read(key);
    if (stored || !alive)
        co_return stored;
    if (const auto legacy = settings.getString(key))
    {
        secure.write(key, *legacy);
        settings.remove(key);
        settings.sync();
        co_return legacy;
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<Tokens>> TokenStore::read()
{
    const std::optional<QString> text = co_await readText();
    if (!text)
        co_return std::nullopt;
    const QByteArray utf8 = text->toUtf8();
    const auto json = nlohmann::ordered_json::parse(utf8.constBegin(), utf8.constEnd(), nullptr, false);
    if (json.is_discarded())
        co_return std::nullopt;
    try
    {
        co_return Tokens::fromJson(json);
    }
    catch (const JsonFormatError&)
    {
        co_return std::nullopt;
    }
}

void TokenStore::writeText(const QString& json)
{
    secure.write(key, json);
}

void TokenStore::write(const Tokens& tokens)
{
    secure.write(key, QString::fromStdString(tokens.toJson().dump()));
}

void TokenStore::remove()
{
    secure.remove(key);
    // Without this, the next readText would find a leftover settings copy and move it back into
    // the secure store.
    settings.remove(key);
}
