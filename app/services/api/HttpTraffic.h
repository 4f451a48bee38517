#pragma once

// How many HTTP sends of the process's clients have not ended yet (their interceptors included). Tests wait
// for none before they destroy a client, whose callers would otherwise wait for good.
namespace HttpTraffic {
int requestsInFlight();
}
