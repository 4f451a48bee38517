/*
 * Keeps one weak pointer to the root widget and looks up the text catalogue and locale from it on
 * each call, so nothing is cached here.
 */
#include "AppLocalization.h"

#include "LocalizationScope.h"

#include <stdexcept>

void AppLocalization::setApplicationRoot(QWidget* widget)
{
    root() = widget;
}

const AppLocalizations& AppLocalization::instance()
{
    // The QPointer clears itself when the widget is destroyed, so this also throws after the root
    // is gone.
    if (root().isNull())
        throw std::logic_error("AppLocalization::instance: the root navigator does not exist yet");
    const AppLocalizations* localizations = AppLocalizations::of(root());
    if (localizations == nullptr)
        throw std::logic_error("AppLocalization::instance: no text catalogue lies above the root navigator");
    return *localizations;
}

QLocale AppLocalization::locale()
{
    if (const LocalizationScope* scope = LocalizationScope::of(root()))
        return scope->locale();
    return QLocale();
}

QPointer<QWidget>& AppLocalization::root()
{
    static QPointer<QWidget> applicationRoot;
    return applicationRoot;
}
