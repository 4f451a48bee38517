#include "DataLayerWiring.h"

#include "services/api/ApiClient.h"
#include "services/session/OfflineQueueReplay.h"
#include "utils/SystemConnectivityMonitor.h"

DataLayerWiring::DataLayerWiring(Options options, QObject* parent)
    : QObject(parent),
      userSession(std::move(options.session)),
      monitor(options.connectivity ? std::move(options.connectivity) : std::make_unique<SystemConnectivityMonitor>()),
      replay(new OfflineQueueReplay(*monitor, this))
{
}

DataLayerWiring::~DataLayerWiring()
{
    // Not ApiClient::instance(): at the end of the process that could build a client just to tell it.
    if (client && client->userSession() == &userSession)
        client->setUserSession(nullptr);
}

void DataLayerWiring::start()
{
    client = &ApiClient::instance();
    client->setUserSession(&userSession);
    replay->replay();
}
