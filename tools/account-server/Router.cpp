/*
 * Turns a registered pattern and an incoming path into segment lists with the same splitter, then
 * compares them one by one to pick a handler. Splitting comes before decoding, and only segments
 * captured by "{}" are decoded. Routes are tried in the order they were added and the first fit
 * wins, so a literal path must be added before a pattern that also covers it.
 */
#include "Router.h"

#include <cctype>

namespace double_server {

void Router::add(std::string method, std::string pattern, bool authenticated, Handler handler)
{
    routes.push_back({ std::move(method), splitSegments(pattern), authenticated, std::move(handler) });
}

std::vector<std::string> Router::splitSegments(const std::string& rawPath)
{
    std::vector<std::string> segments;
    // Index 1 skips the leading slash. "/users/7" gives "users" and "7"; a trailing slash adds an
    // empty last segment.
    size_t start = 1;
    while (start <= rawPath.size())
    {
        const size_t end = rawPath.find('/', start);
        segments.push_back(rawPath.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return segments;
}

std::string Router::decode(const std::string& segment)
{
    std::string decoded;
    for (size_t i = 0; i < segment.size(); ++i)
    {
        // A "%" without two hex digits after it is kept as it stands.
        if (segment[i] == '%' && i + 2 < segment.size() && std::isxdigit(static_cast<unsigned char>(segment[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(segment[i + 2])))
        {
            decoded.push_back(char(std::stoi(segment.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        }
        else
        {
            decoded.push_back(segment[i]);
        }
    }
    return decoded;
}

std::optional<Router::Match> Router::find(const std::string& method, const std::string& rawPath) const
{
    const std::vector<std::string> segments = splitSegments(rawPath);
    for (const Route& route : routes)
    {
        if (route.method != method || route.segments.size() != segments.size())
            continue;
        std::vector<std::string> params;
        bool matches = true;
        for (size_t i = 0; i < segments.size() && matches; ++i)
        {
            if (route.segments[i] == "{}")
                params.push_back(decode(segments[i]));
            else
                matches = route.segments[i] == segments[i];
        }
        // The handler pointer leads into routes, so a later add() can invalidate it.
        if (matches)
            return Match { &route.handler, route.authenticated, std::move(params) };
    }
    return std::nullopt;
}

} // namespace double_server
