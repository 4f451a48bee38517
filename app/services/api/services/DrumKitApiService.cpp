/*
 * Reads the electronic kit presets into the local database and sends kit connections and kit
 * settings to the server. The preset list needs no sign-in and uses the public client, while the
 * two writing calls use the authenticated one.
 */
#include "DrumKitApiService.h"

#include "models/responses/ElectronicDrumKitResponse.h"
#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"
#include "services/api/ApiPaths.h"
#include "services/database/AssignmentDatabaseService.h"
#include "utils/JsonReader.h"

QCoro::Task<> DrumKitApiService::getElectronicDrumKits()
{
    HttpRequest outgoing = HttpRequest::get("/electronic-drum-kits");
    const HttpResponse response = co_await ApiErrors::send(ApiClient::instance().publicClient(), std::move(outgoing));
    const nlohmann::ordered_json body = response.json();
    // Checked before the size, because size() on a JSON object counts its members and could pass
    // the test below.
    if (!body.is_array())
        throw JsonFormatError("preset list: expected a list");
    if (body.size() < 2)
        co_return; // a single preset is taken for an incomplete answer and ignored
    // The whole list is parsed before the insert is called, so one malformed preset keeps the
    // stored ones.
    AssignmentDatabaseService::insertElectronicDrumKits(
        JsonReader::list<ElectronicDrumKitResponse>(body, "preset list", &ElectronicDrumKitResponse::fromJson));
}

QCoro::Task<> DrumKitApiService::connectDrumKit(DrumKitConnectRequest request)
{
    HttpRequest outgoing = HttpRequest::post("/electronic-drum-kits/connect", request.toJson());
    co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing));
}

QCoro::Task<> DrumKitApiService::updateDrumKit(UserSession& session, qint64 backendId, bool applyToAll, DrumKitUpdateRequest request)
{
    // The flag travels in the query and the settings in the body: id 7 with applyToAll set gives
    // "/drumkits/7/settings?applyToAll=true".
    HttpRequest outgoing = HttpRequest::put(
        "/drumkits/" + ApiPaths::segment(backendId) + "/settings?applyToAll=" + (applyToAll ? "true" : "false"), request.toJson());
    // The request type and the session are what set this call apart from the plain sends above.
    // The session is held by reference and must outlive the wait.
    co_await ApiErrors::send(ApiClient::instance().authenticatedClient(), std::move(outgoing), FailedRequestType::updateDrumKit, &session);
}
