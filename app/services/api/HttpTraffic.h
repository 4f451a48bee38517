#pragma once

// What the process has on the network. Tests wait for none of either before they destroy a client or a
// cache, whose callers would otherwise wait for good.
namespace HttpTraffic {
// The HTTP sends of the process's clients that have not ended yet (their interceptors included).
int requestsInFlight();
// The replies of every network access manager of the program (`CountedNetworkAccessManager`) that have
// neither finished nor been destroyed: the REST client's, the image cache's.
int repliesInFlight();
}
