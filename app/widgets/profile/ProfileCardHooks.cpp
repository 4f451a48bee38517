/*
 * Holds one shared set of hooks; resetting empties it in place, so references to it stay valid.
 */
#include "ProfileCardHooks.h"

ProfileCardHooks& ProfileCardHooks::shared()
{
    static ProfileCardHooks hooks;
    return hooks;
}

void ProfileCardHooks::reset()
{
    shared() = {};
}
