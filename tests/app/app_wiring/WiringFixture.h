#pragma once

#include "ApiTestFixture.h"
#include "models/provider/UserModel.h"
#include "startup/DataLayerWiring.h"
#include "utils/ConnectivityMonitor.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// The REST client against the account server's double with a fresh local database and the application's
// own data-layer wiring: its user session on a real user model, the engine replaced by a record of the
// kits it was sent, and connectivity changes reported by the test.
class WiringFixture : public ApiTestFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void signInThroughTheApplication();
    // Runs the event loop until the offline queue's pass started by `trigger` has ended.
    void waitForReplay(const std::function<void()>& trigger);
    // Arms a fault that drops the connection of every request to the path (no response arrives).
    void dropConnections(const std::string& path);
    int queuedRequests();

    struct EngineKit
    {
        QString instruments;
        QString drumKit;
    };
    std::vector<EngineKit> engineKits;
    std::unique_ptr<UserModel> userModel;
    ConnectivityMonitor* connectivity = nullptr;
    std::unique_ptr<DataLayerWiring> wiring;
};
