/*
 * Keeps one handler pointer for the process in a function-local static, null until install() sets
 * it.
 */
#include "SensorButtonTarget.h"

namespace {

SensorButtonTarget*& processHandler()
{
    static SensorButtonTarget* handler = nullptr;
    return handler;
}

} // namespace

SensorButtonTarget* SensorButtonTarget::shared() { return processHandler(); }

void SensorButtonTarget::install(SensorButtonTarget* handler) { processHandler() = handler; }
