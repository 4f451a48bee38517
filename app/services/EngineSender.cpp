/*
 * Picks the engine sender at each call, so none is cached.
 */
#include "EngineSender.h"

#include "TambrixInterop.h"

TambrixInteropSender& EngineSender::operator()() const
{
    return given != nullptr ? *given : TambrixInterop::instance().sender();
}
