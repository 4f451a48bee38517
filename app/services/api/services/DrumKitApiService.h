#pragma once

#include "models/requests/DrumKitConnectRequest.h"
#include "models/requests/DrumKitUpdateRequest.h"

#include <QCoroTask>

class UserSession;

// The server's electronic-kit presets, the report of a connected kit, and the save of a kit's settings,
// which waits in the offline queue when no network answers.
class DrumKitApiService
{
public:
    // A list of fewer than two presets changes nothing; otherwise it replaces every stored preset.
    static QCoro::Task<> getElectronicDrumKits();
    static QCoro::Task<> connectDrumKit(DrumKitConnectRequest request);
    // Without any response the request is queued for the replay before the operation fails.
    static QCoro::Task<> updateDrumKit(UserSession& session, qint64 backendId, bool applyToAll, DrumKitUpdateRequest request);
};
