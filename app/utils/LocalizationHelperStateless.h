#pragma once

#include "AppLocalizations.h"

class QWidget;

// The catalogue of a widget for views that keep no state of their own.
class LocalizationHelperStateless
{
public:
    // Throws std::logic_error when no catalogue lies above `context` (a programming error: every screen
    // lies below the root's localisation scope).
    static const AppLocalizations& localizations(const QWidget* context);
};
