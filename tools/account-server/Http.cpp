#include "Http.h"

namespace double_server {

Json Call::json() const
{
    if (body.empty())
        return nullptr;
    auto parsed = Json::parse(body, nullptr, false);
    return parsed.is_discarded() ? Json(nullptr) : parsed;
}

std::string Call::text(const char* key) const
{
    const Json value = json();
    if (!value.is_object() || !value.contains(key) || !value[key].is_string())
        return {};
    return value[key].get<std::string>();
}

} // namespace double_server
