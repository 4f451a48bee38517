/*
 * Turns a null result of the catalogue lookup into an exception, so callers get a reference
 * needing no check.
 */
#include "LocalizationHelperStateless.h"

#include <stdexcept>

const AppLocalizations& LocalizationHelperStateless::localizations(const QWidget* context)
{
    const AppLocalizations* localizations = AppLocalizations::of(context);
    if (localizations == nullptr)
        throw std::logic_error("localizations: no text catalogue lies above this widget");
    return *localizations;
}
