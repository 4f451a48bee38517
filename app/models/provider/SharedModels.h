#pragma once

#include "Providers.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(sharedModelsLog)

// Reads a shared model from outside the screens (the engine's messages, presenters, timers). A read gives
// none, never an error, while the root navigator does not exist yet or when no row offers the type (a model
// or an interface); callers then skip the step. Read at each use: never keep the pointer.
namespace SharedModels {

// The root navigator is set and the registry is installed.
bool available();

template <class Model>
Model* find()
{
    if (!available())
        return nullptr;
    Providers& providers = Providers::shared();
    if (!providers.offers<Model>())
        return nullptr;
    try
    {
        return &providers.read<Model>();
    }
    catch (const std::exception& error)
    {
        // A factory that fails leaves the row unbuilt; the next read tries again.
        qCWarning(sharedModelsLog) << "Could not build a shared model:" << error.what();
        return nullptr;
    }
}

} // namespace SharedModels
