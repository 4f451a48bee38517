/*
 * Reports shared models as reachable only once both the navigator key and the registry exist.
 */
#include "SharedModels.h"

#include "utils/navigation/NavigatorKeys.h"

Q_LOGGING_CATEGORY(sharedModelsLog, "tambrix.models")

bool SharedModels::available() { return !NavigatorKeys::applicationKey().isNull() && Providers::isInstalled(); }
