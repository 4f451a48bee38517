#pragma once

#include "Http.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace double_server {

// Faults the tests arm per route: an error status with a code, a malformed error body, a dropped
// connection (closed before any byte of an answer), a hang, or a redirect to another address. A fault matches a method (empty: any) and a
// path prefix of the raw target, and fires a given number of times (-1: until cleared). A hung request is let
// go by clear() with a 503, or, armed with "release": "answer", with the answer it would have had: a late
// answer to a client that may have given up on it.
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
        bool answerOnRelease = false;
    };

    // Reads {"method", "path", "kind", "status", "code", "body", "location", "times", "release"}; false when it
    // is not readable.
    bool arm(const Json& description);
    std::optional<Fault> take(const std::string& method, const std::string& target);
    // Clears every fault and lets every hung request go (with a 503).
    void clear();
    // Holds the calling request until clear() or shutdown.
    void hang();
    // How many requests hang() holds now.
    int hanging();

private:
    std::mutex lock;
    std::condition_variable released;
    std::vector<Fault> faults;
    unsigned generation = 0;
    int held = 0;
};

} // namespace double_server
