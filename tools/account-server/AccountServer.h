#pragma once

#include "DemoCourses.h"
#include "DemoState.h"
#include "FaultInjector.h"
#include "RequestJournal.h"
#include "Router.h"

#include <memory>
#include <mutex>

namespace httplib {
class Server;
}

namespace double_server {

// The account server's double on 127.0.0.1: routes every client endpoint to the demo state, journals each
// request, and fires the faults that tests arm through the control routes below "/_double".
class AccountServer
{
public:
    // The demo songs are read from songFolder (the build writes them there).
    explicit AccountServer(std::string songFolder);
    ~AccountServer();

    // Binds to the port (0: any free one) and returns it, or -1.
    int bind(int port);
    // Serves until stop().
    void serve();
    void stop();

    Router& router() { return routes; }
    DemoState& state() { return demo; }

private:
    void handle(const void* request, void* response);
    void addControlRoutes();
    static void dropConnection(int remotePort);

    std::unique_ptr<httplib::Server> server;
    Router routes;
    Router control;
    DemoState demo;
    DemoCourses courses;
    RequestJournal journal;
    FaultInjector faults;
    std::mutex stateLock;
};

void addSecurityRoutes(Router& router, DemoState& state);
void addUserRoutes(Router& router, DemoState& state);
void addClassroomRoutes(Router& router, DemoState& state);

} // namespace double_server
