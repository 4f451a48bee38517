#pragma once

#include "utils/SettingsStore.h"

#include <QString>

// Reads the sample libraries for the engine's sample loader.
class LibraryDatabaseService
{
public:
    // The instrument list of the selected kit: a JSON array with one entry per sample to load, each naming
    // the host's embedded resource. The metronome and the library pictures are left out.
    static QString getSelectedLibrarySounds(const SettingsStore& settings = SettingsStore::instance());
};
