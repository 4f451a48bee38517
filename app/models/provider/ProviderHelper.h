#pragma once

#include "Providers.h"

#include <QCoroTask>

#include <memory>

class SettingsStore;

// Builds the registry of shared models in the order the whole application relies on (outermost first):
// the models built at start are built and awaited here, the others get a factory for their first read.
class ProviderHelper
{
public:
    struct Options
    {
        // The settings store the models read and write; none means the process's store.
        SettingsStore* settings = nullptr;
    };

    static QCoro::Task<std::unique_ptr<Providers>> createProviders(Options options);
    static QCoro::Task<std::unique_ptr<Providers>> createProviders() { return createProviders(Options()); }
};
