#pragma once

#include "Http.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace double_server {

// Faults the tests arm per route: an error status with a code, a malformed error body, a dropped
// connection (closed before any byte of an answer), a hang, or a redirect to another address. A fault matches a method (empty: any) and a
// path prefix of the raw target, and fires a given number of times (-1: until cleared).
class FaultInjector
{
public:
    enum class Kind
    {
        status,
        malformed,
        drop,
        hang,
        redirect,
    };

    struct Fault
    {
        std::string method;
        std::string pathPrefix;
        Kind kind = Kind::status;
        int status = 500;
        std::string code;
        std::string body;
        std::string location;
        int remaining = 1;
    };

    // Reads {"method", "path", "kind", "status", "code", "body", "location", "times"}; false when it is not readable.
    bool arm(const Json& description);
    std::optional<Fault> take(const std::string& method, const std::string& target);
    // Clears every fault and lets every hung request go (with a 503).
    void clear();
    // Holds the calling request until clear() or shutdown.
    void hang();

private:
    std::mutex lock;
    std::condition_variable released;
    std::vector<Fault> faults;
    unsigned generation = 0;
};

} // namespace double_server
