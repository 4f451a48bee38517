/*
 * Holds the interface language in memory and mirrors it to the settings store as a language code.
 * Construction only queues the read; updateLocale may come first, and the read then leaves that
 * choice alone.
 */
#include "LanguageModel.h"

#include "LanguageResolution.h"
#include "utils/SettingsStore.h"

#include <QMetaObject>

LanguageModel::LanguageModel(SettingsStore* store)
    : settings(store != nullptr ? *store : SettingsStore::instance())
{
    // Queued, so that listeners connected right after construction still receive the change.
    QMetaObject::invokeMethod(this, &LanguageModel::loadStoredLanguage, Qt::QueuedConnection);
}

std::optional<QString> LanguageModel::languageCode() const
{
    if (!chosen)
        return std::nullopt;
    return LanguageResolution::languageCode(*chosen);
}

void LanguageModel::updateLocale(const std::optional<QLocale>& locale)
{
    if (!loaded)
        updatedBeforeLoad = true;
    chosen = locale;
    // Listeners run before the store is written, so they must take the choice from the model.
    emit changed();
    if (chosen)
        settings.setString(languageKey, LanguageResolution::languageCode(*chosen));
    else
        settings.remove(languageKey);
    settings.sync();
}

std::optional<QLocale> LanguageModel::supportedLocale(const QString& code)
{
    for (const QString& supported : LanguageResolution::supportedLanguages())
        if (supported == code)
            return QLocale(supported);
    return std::nullopt;
}

void LanguageModel::loadStoredLanguage()
{
    loaded = true;
    if (updatedBeforeLoad)
        return;
    const std::optional<QString> stored = settings.getString(languageKey);
    if (!stored)
        return;
    // A code outside the supported list follows the system rather than showing an unsupported language.
    chosen = supportedLocale(*stored);
    // Emitted even when the stored code is unsupported and the choice stays none.
    emit changed();
}
