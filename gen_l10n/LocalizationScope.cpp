/*
 * Keeps one loaded catalogue in step with the user's choice and the system's languages. Both
 * setters store their input and then call update(), which resolves again and signals; widgets find
 * the scope by walking up their parents.
 */
#include "LocalizationScope.h"

#include "LanguageResolution.h"

#include <QWidget>

// Members initialise in declaration order, so delegate and resolved must stay declared before
// current.
LocalizationScope::LocalizationScope(QWidget* host, const QStringList& systemLanguages)
    : QObject(host)
    , systemLanguages(systemLanguages)
    , resolved(LanguageResolution::resolve(std::nullopt, systemLanguages))
    , current(delegate.load(resolved))
{
}

QStringList LocalizationScope::defaultSystemLanguages()
{
    return LanguageResolution::systemLanguages();
}

LocalizationScope* LocalizationScope::of(const QWidget* context)
{
    for (const QWidget* widget = context; widget != nullptr; widget = widget->parentWidget()) {
        // Only direct children count; a recursive search could return the scope of a nested host
        // instead.
        if (auto* scope = widget->findChild<LocalizationScope*>(QString(), Qt::FindDirectChildrenOnly))
            return scope;
    }
    return nullptr;
}

void LocalizationScope::setApplicationLocale(const std::optional<QLocale>& locale)
{
    chosen = locale;
    update();
}

void LocalizationScope::setSystemLanguages(const QStringList& languages)
{
    systemLanguages = languages;
    update();
}

void LocalizationScope::update()
{
    const QLocale next = LanguageResolution::resolve(chosen, systemLanguages);
    // Going from "de" to a choice of "de-CH" keeps the loaded catalogue, yet changed() is still
    // emitted below.
    if (LanguageResolution::languageCode(next) != LanguageResolution::languageCode(resolved)) {
        resolved = next;
        replaced.push_back(std::move(current));
        current = delegate.load(resolved);
    }
    emit changed();
}

const AppLocalizations* AppLocalizations::of(const QWidget* context)
{
    const LocalizationScope* scope = LocalizationScope::of(context);
    return scope != nullptr ? &scope->localizations() : nullptr;
}
