/*
 * Answers each question by a fresh SharedModels::find, so no pointer outlives the call, and turns
 * a missing model into a plain negative or default-constructed answer.
 */
#include "SharedModelQueries.h"

#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/UserModel.h"

bool SharedModelQueries::hasVerifiedUser()
{
    const UserModel* users = SharedModels::find<UserModel>();
    // The order matters: the model, then its user, must exist before verified is read.
    return users != nullptr && users->user() && users->user()->verified == 1;
}

ConnectedSensors SharedModelQueries::connectedSensors()
{
    const SensorsTarget* sensors = SharedModels::find<SensorsTarget>();
    return sensors != nullptr ? sensors->connectedSensors() : ConnectedSensors {};
}
