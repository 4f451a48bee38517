#pragma once

#include "AppLocalizations.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

// The catalogue for code that has no widget of its own (names of enumeration members, song-section names,
// playing-time texts of server records, the country list): the catalogue above the application's root
// navigator.
class AppLocalization
{
public:
    // Called once by the start-up code with the root navigator, as soon as it exists.
    static void setApplicationRoot(QWidget* root);
    static QWidget* applicationRoot() { return root(); }

    // Throws std::logic_error before the root exists or when no catalogue lies above it: a programming
    // error, since every caller runs after the root's first build.
    static const AppLocalizations& instance();
    // The locale whose texts the window shows (its dates, numbers and first day of the week); the system's
    // before the root exists.
    static QLocale locale();

private:
    static QPointer<QWidget>& root();
};
