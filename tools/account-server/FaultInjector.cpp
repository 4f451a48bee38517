#include "FaultInjector.h"

#include <chrono>

namespace double_server {

bool FaultInjector::arm(const Json& description)
{
    if (!description.is_object() || !description.contains("path") || !description["path"].is_string())
        return false;
    Fault fault;
    fault.pathPrefix = description["path"].get<std::string>();
    fault.method = description.value("method", std::string());
    const std::string kind = description.value("kind", std::string("status"));
    if (kind == "status")
        fault.kind = Kind::status;
    else if (kind == "malformed")
        fault.kind = Kind::malformed;
    else if (kind == "drop")
        fault.kind = Kind::drop;
    else if (kind == "hang")
        fault.kind = Kind::hang;
    else if (kind == "redirect")
        fault.kind = Kind::redirect;
    else
        return false;
    fault.status = description.value("status", 500);
    fault.code = description.value("code", std::string("internal-error"));
    fault.body = description.value("body", std::string("<html>oops</html>"));
    fault.location = description.value("location", std::string("/"));
    fault.remaining = description.value("times", 1);
    const std::string release = description.value("release", std::string("503"));
    if (release != "503" && release != "answer")
        return false;
    fault.answerOnRelease = release == "answer";
    std::lock_guard guard(lock);
    faults.push_back(fault);
    return true;
}

std::optional<FaultInjector::Fault> FaultInjector::take(const std::string& method, const std::string& target)
{
    std::lock_guard guard(lock);
    for (auto it = faults.begin(); it != faults.end(); ++it)
    {
        if ((!it->method.empty() && it->method != method) || target.rfind(it->pathPrefix, 0) != 0)
            continue;
        Fault fired = *it;
        if (it->remaining > 0 && --it->remaining == 0)
            faults.erase(it);
        return fired;
    }
    return std::nullopt;
}

void FaultInjector::clear()
{
    std::lock_guard guard(lock);
    faults.clear();
    ++generation;
    released.notify_all();
}

void FaultInjector::hang()
{
    std::unique_lock guard(lock);
    const unsigned start = generation;
    ++held;
    released.wait_for(guard, std::chrono::seconds(120), [&] { return generation != start; });
    --held;
}

int FaultInjector::hanging()
{
    std::lock_guard guard(lock);
    return held;
}

} // namespace double_server
