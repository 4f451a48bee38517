#pragma once

#include "AppLocalizations.h"

#include <QLocale>

#include <memory>

// What the localisation scope asks of the catalogue: whether it has a language, and a new catalogue for it.
// Loading reads no file and never waits.
class AppLocalizationsDelegate
{
public:
    bool isSupported(const QLocale& locale) const;
    std::unique_ptr<AppLocalizations> load(const QLocale& locale) const;
    // The texts are compiled in, so a new delegate never has anything new to load.
    bool shouldReload(const AppLocalizationsDelegate& previous) const;
};
