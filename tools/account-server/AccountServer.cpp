/*
 * Runs an HTTP server on the loopback address that answers from demo account and course state. A
 * request reaches handle() through a catch-all entry: paths under /_double/ steer the server
 * itself and are answered first, while the rest is journalled, offered to the fault injector and
 * then routed, with a token check where the route asks for one. `stateLock` guards the demo and
 * course state, both in handle() and in the control handlers that touch it. bind() must succeed
 * before serve(), which blocks until stop().
 */
#include "AccountServer.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace double_server {

AccountServer::AccountServer(std::string songFolder)
    : server(std::make_unique<httplib::Server>()), courses(std::move(songFolder))
{
    // The route tables are filled here, before the server listens, so request threads only read
    // them.
    addSecurityRoutes(routes, demo);
    addUserRoutes(routes, demo);
    addClassroomRoutes(routes, demo);
    addCourseRoutes(routes, demo, courses);
    addActivityRoutes(routes, demo, courses);
    addDeviceRoutes(routes, courses);
    addControlRoutes();

    const auto entry = [this](const httplib::Request& request, httplib::Response& response) { handle(&request, &response); };
    // The pattern matches every path, which leaves routing to the tables above. A method not
    // registered below, such as PATCH, never reaches handle().
    for (const char* pattern : { ".*" })
    {
        server->Get(pattern, entry);
        server->Post(pattern, entry);
        server->Put(pattern, entry);
        server->Delete(pattern, entry);
    }
}

// Defined here, where httplib::Server is a complete type.
AccountServer::~AccountServer() = default;

// Port 0 lets the system choose a free one. Returns the port in use, or -1 on failure.
int AccountServer::bind(int port)
{
    const int bound = port == 0 ? server->bind_to_any_port("127.0.0.1") : (server->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound > 0)
        demo.origin = "http://127.0.0.1:" + std::to_string(bound);
    return bound;
}

void AccountServer::serve()
{
    server->listen_after_bind();
}

void AccountServer::stop()
{
    // Faults go first: a request waiting in faults.hang() occupies a server thread, and serve()
    // cannot return until its threads have finished.
    faults.clear();
    server->stop();
}

void AccountServer::dropConnection(int remotePort)
{
    // Closes the socket of this request before a byte of the answer is written: the client sees the
    // connection end without any response.
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr)
        return;
    // The request exposes no socket, so the process's open descriptors are searched for the one
    // whose peer uses the client's port.
    while (dirent* entry = readdir(folder))
    {
        const int fd = std::atoi(entry->d_name);
        sockaddr_in peer {};
        socklen_t length = sizeof(peer);
        // Names that are not numbers, such as "." and "..", become 0 and are skipped along with
        // the standard streams. getpeername() fails for plain files and for the listening socket.
        if (fd <= 2 || getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0 || peer.sin_family != AF_INET)
            continue;
        // Shut down rather than closed: httplib still owns the descriptor and closes it later, and
        // a number freed here could be reused in between.
        if (ntohs(peer.sin_port) == remotePort)
            shutdown(fd, SHUT_RDWR);
    }
    closedir(folder);
}

void AccountServer::handle(const void* rawRequest, void* rawResponse)
{
    const auto& request = *static_cast<const httplib::Request*>(rawRequest);
    auto& response = *static_cast<httplib::Response*>(rawResponse);

    Call call;
    call.method = request.method;
    call.body = request.body;
    // httplib adds these four entries itself; leaving them out keeps the call to what the client
    // sent.
    for (const auto& [name, value] : request.headers)
        if (name != "REMOTE_ADDR" && name != "REMOTE_PORT" && name != "LOCAL_ADDR" && name != "LOCAL_PORT")
            call.headers[name] = value;
    for (const auto& [name, value] : request.params)
        call.query.emplace(name, value);
    for (const auto& [name, file] : request.files)
        call.files.push_back({ file.name, file.content_type, file.filename, file.content.size(), file.content });

    const std::string target = request.target;
    // Routes match without the query: "/songs?id=3" gives "/songs", and a target without "?" is
    // kept whole. The journal and the faults get the full target.
    const std::string path = target.substr(0, target.find('?'));
    const auto send = [&response](const Reply& reply) { response.status = reply.status; response.set_content(reply.body, reply.contentType); };

    // Handled before the journal and the faults, so a test's own control calls neither appear in
    // the one nor use up the other. No lock is held here; handlers take it when they need it.
    if (path.rfind("/_double/", 0) == 0)
    {
        if (const auto match = control.find(call.method, path))
        {
            call.params = match->params;
            send((*match->handler)(call));
        }
        else
        {
            send(Reply::error(404, "no-such-control"));
        }
        return;
    }

    // Recorded before any fault applies, so requests that are dropped, refused or left hanging are
    // in the journal too.
    journal.record(call.method, target, call);
    if (const auto fault = faults.take(call.method, target))
    {
        switch (fault->kind)
        {
        case FaultInjector::Kind::status: send(Reply::error(fault->status, fault->code)); return;
        case FaultInjector::Kind::malformed: response.status = fault->status; response.set_content(fault->body, "application/json"); return;
        case FaultInjector::Kind::drop: dropConnection(request.remote_port); return;
        case FaultInjector::Kind::hang:
            // Waits before `stateLock` is taken; holding it here would block the other routed
            // requests and the control calls that need it.
            faults.hang();
            if (!fault->answerOnRelease)
            {
                send(Reply::error(503, "released"));
                return;
            }
            break; // answered below, as if it had never waited
        case FaultInjector::Kind::redirect: response.set_redirect(fault->location, 302); return;
        }
    }

    // Held until the handler has returned, so routed requests are handled one at a time.
    std::lock_guard guard(stateLock);
    const auto match = routes.find(call.method, path);
    if (!match)
    {
        send(Reply::error(404, "not-found"));
        return;
    }
    call.params = match->params;
    if (match->authenticated)
    {
        // The token is the whole value of a header named Authentication, with no scheme prefix
        // removed.
        const auto header = call.headers.find("Authentication");
        const std::string token = header == call.headers.end() ? std::string() : header->second;
        switch (demo.checkAccess(token, call.userId))
        {
        // Both refusals use status 403, so a client has to read the error code to tell a missing
        // login from an expired token.
        case DemoState::TokenCheck::missing: send(Reply::error(403, "not-logged-in")); return;
        case DemoState::TokenCheck::expired: send(Reply::error(403, "token-expired")); return;
        case DemoState::TokenCheck::ok: break;
        }
    }
    send((*match->handler)(call));
}

void AccountServer::addControlRoutes()
{
    control.add("GET", "/_double/journal", false, [this](Call&) { return Reply::json(journal.toJson()); });
    control.add("DELETE", "/_double/journal", false, [this](Call&) { journal.clear(); return Reply {}; });
    // A fault description that arm() rejects is answered with 400, so a mistake in a test shows at
    // once.
    control.add("POST", "/_double/faults", false, [this](Call& call) {
        return faults.arm(call.json()) ? Reply {} : Reply::error(400, "fault-unreadable");
    });
    control.add("DELETE", "/_double/faults", false, [this](Call&) { faults.clear(); return Reply {}; });
    // Lets a test poll until its request has reached the hang before it goes on.
    control.add("GET", "/_double/hung", false, [this](Call&) { return Reply::json(Json { { "waiting", faults.hanging() } }); });
    control.add("GET", "/_double/last-code", false, [this](Call&) {
        std::lock_guard guard(stateLock);
        return Reply::json(demo.lastCode());
    });
    control.add("POST", "/_double/expire-access-tokens", false, [this](Call&) {
        std::lock_guard guard(stateLock);
        demo.expireAccessTokens();
        return Reply {};
    });
    control.add("POST", "/_double/expire-refresh-tokens", false, [this](Call&) {
        std::lock_guard guard(stateLock);
        demo.expireRefreshTokens();
        return Reply {};
    });
    control.add("PUT", "/_double/firmware-updates", false, [this](Call& call) {
        std::lock_guard guard(stateLock);
        // The request body is kept as it is as the firmware answer, until the DELETE below resets
        // it.
        courses.firmwareAnswer = call.json();
        return Reply {};
    });
    control.add("DELETE", "/_double/firmware-updates", false, [this](Call&) {
        std::lock_guard guard(stateLock);
        courses.firmwareAnswer.reset();
        return Reply {};
    });
    control.add("POST", "/_double/advance/{}", false, [this](Call& call) {
        std::lock_guard guard(stateLock);
        // params[0] is the path segment matched by {}: /_double/advance/60 calls advance(60). The
        // segment has to be a number for stoll.
        demo.advance(std::stoll(call.params[0]));
        return Reply {};
    });
}

} // namespace double_server
