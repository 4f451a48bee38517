#pragma once

#include "Http.h"

#include <mutex>

namespace double_server {

// Every request the double received, in order: method, raw target, headers, body and multipart parts.
class RequestJournal
{
public:
    void record(const std::string& method, const std::string& target, const Call& call);
    Json toJson() const;
    void clear();

private:
    mutable std::mutex lock;
    Json entries = Json::array();
};

} // namespace double_server
