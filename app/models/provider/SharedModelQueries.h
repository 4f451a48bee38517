#pragma once

#include "models/classes/ConnectedSensors.h"

// Questions many pages ask of the shared models, answered safely while a model is not registered (start-up,
// tests that build one page alone).
namespace SharedModelQueries
{
// A signed-in user whose e-mail is verified.
bool hasVerifiedUser();
// The sensors connected now; none without the sensors model.
ConnectedSensors connectedSensors();
}
