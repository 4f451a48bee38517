#pragma once

#include "LocalizationHelperStateless.h"

#include <QWidget>

// Mixed into a screen or control (a QWidget) so that it reads its texts as `localizations().doneTitle()`.
// Read the texts while refreshing, never keep them: the language may change in between.
class LocalizationHelperStateful
{
public:
    virtual ~LocalizationHelperStateful() = default;

protected:
    const AppLocalizations& localizations() const
    {
        return LocalizationHelperStateless::localizations(dynamic_cast<const QWidget*>(this));
    }
};
