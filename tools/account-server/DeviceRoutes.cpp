// Electronic-kit presets and connection reports, kit settings, and the firmware of the sensor systems.
#include "DemoCourses.h"

namespace double_server {

void addDeviceRoutes(Router& router, DemoCourses& courses)
{
    router.add("GET", "/electronic-drum-kits", false, [&courses](Call&) { return Reply::json(courses.electronicDrumKits()); });
    // The drum module's picture, for the presets the double serves (the path's segments arrive decoded).
    router.add("GET", "/electronic-drum-kits/{}/{}", false, [&courses](Call& call) {
        if (!courses.hasElectronicDrumKit(call.params[0], call.params[1]))
            return Reply::error(404, "not-found");
        return Reply { 200, DemoCourses::coverPicture(static_cast<long long>(call.params[1].size() * 7 + call.params[0].size())), "image/bmp" };
    });
    router.add("POST", "/electronic-drum-kits/connect", true, [&courses](Call& call) {
        const Json body = call.json();
        if (!body.is_object() || !body.contains("midiDeviceName") || !body["midiDeviceName"].is_string())
            return Reply::error(400, "invalid-body");
        courses.connectedKits.push_back(body);
        return Reply {};
    });
    router.add("PUT", "/drumkits/{}/settings", true, [&courses](Call& call) {
        const Json body = call.json();
        const auto applyToAll = call.query.find("applyToAll");
        if (!body.is_object() || applyToAll == call.query.end() || call.params[0].empty()
            || call.params[0].find_first_not_of("0123456789") != std::string::npos || call.params[0].size() > 12)
            return Reply::error(400, "invalid-body");
        courses.kitSettings[std::stoll(call.params[0])] = { { "settings", body }, { "applyToAll", applyToAll->second == "true" } };
        return Reply {};
    });
    const auto updates = [&courses](Call& call) {
        const Json body = call.json();
        if (!body.is_object() || !body.contains("relay") || !body["relay"].is_object())
            return Reply::error(400, "invalid-body");
        return Reply::json(courses.firmwareUpdates(body));
    };
    router.add("POST", "/firmware/updates/public", false, updates);
    router.add("POST", "/firmware/updates", true, updates);
    router.add("POST", "/firmware", false, [](Call& call) {
        const Json body = call.json();
        if (!body.is_object() || !body.contains("token") || !body["token"].is_string() || !body.contains("data")
            || !body["data"].is_string())
            return Reply::error(400, "invalid-body");
        return Reply { 200, DemoCourses::firmwareImage(), "application/octet-stream" };
    });
}

} // namespace double_server
