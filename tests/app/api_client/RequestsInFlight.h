#pragma once

class AccountServerProcess;

namespace tambrix::test {

// Lets the requests still on their way end (the API fixtures do it before their client goes): a client,
// session or store destroyed under them would leave their callers waiting for good or resuming into freed
// state. A request the double holds on purpose is not waited for.
void finishRequestsInFlight(AccountServerProcess* server);

} // namespace tambrix::test
