#pragma once

#include "Http.h"

#include <functional>
#include <optional>

namespace double_server {

// Routes on the raw request path, so that a percent-encoded "/" inside a segment stays in that segment.
// Patterns name their parameters "{}": "/users/{}/followers/{}".
class Router
{
public:
    using Handler = std::function<Reply(Call&)>;

    void add(std::string method, std::string pattern, bool authenticated, Handler handler);

    struct Match
    {
        const Handler* handler;
        bool authenticated;
        std::vector<std::string> params;
    };
    std::optional<Match> find(const std::string& method, const std::string& rawPath) const;

    static std::vector<std::string> splitSegments(const std::string& rawPath);
    static std::string decode(const std::string& segment);

private:
    struct Route
    {
        std::string method;
        std::vector<std::string> segments;
        bool authenticated;
        Handler handler;
    };
    std::vector<Route> routes;
};

} // namespace double_server
