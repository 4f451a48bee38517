#include "RequestJournal.h"

namespace double_server {

void RequestJournal::record(const std::string& method, const std::string& target, const Call& call)
{
    Json headers = Json::object();
    for (const auto& [name, value] : call.headers)
        headers[name] = value;
    Json files = Json::array();
    for (const Call::File& file : call.files)
        files.push_back({ { "name", file.name }, { "contentType", file.contentType }, { "filename", file.filename },
            { "size", file.size } });
    std::lock_guard guard(lock);
    entries.push_back({ { "method", method }, { "target", target }, { "headers", headers }, { "body", call.body },
        { "files", files } });
}

Json RequestJournal::toJson() const
{
    std::lock_guard guard(lock);
    return entries;
}

void RequestJournal::clear()
{
    std::lock_guard guard(lock);
    entries = Json::array();
}

} // namespace double_server
