#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace double_server {

using Json = nlohmann::ordered_json;

// One call as a route sees it: the decoded path parameters, the JSON body, and the signed-in user on
// routes that need one.
struct Call
{
    std::string method;
    std::vector<std::string> params;
    std::multimap<std::string, std::string> query;
    std::string body;
    std::map<std::string, std::string> headers;
    struct File
    {
        std::string name;
        std::string contentType;
        std::string filename;
        size_t size = 0;
        std::string content;
    };
    std::vector<File> files;
    std::string userId;

    // The body as JSON; null when it is empty or not JSON.
    Json json() const;
    // A text field of the JSON body, empty when absent or not a text.
    std::string text(const char* key) const;
};

struct Reply
{
    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";

    static Reply json(const Json& value, int status = 200) { return { status, value.dump(), "application/json" }; }
    // The server's error body {"message": code, "status": status}.
    static Reply error(int status, const std::string& code)
    {
        return json(Json { { "message", code }, { "status", status } }, status);
    }
};

} // namespace double_server
