#pragma once

class AccountServerProcess;

namespace tambrix::test {

// Lets the requests still on their way end (the API fixtures do it before their client goes): a client,
// session, store or cache destroyed under them would leave their callers waiting for good or resuming into
// freed state. Every reply of the program counts, the REST client's sends and the image downloads alike.
// A request the double holds on purpose is not waited for.
void finishRequestsInFlight(AccountServerProcess* server);

} // namespace tambrix::test
