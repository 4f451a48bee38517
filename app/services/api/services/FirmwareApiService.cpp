/*
 * Asks the server for firmware updates and downloads an image, both through a local send wrapper
 * that logs a failure and passes it on. The update query picks its path and client by sign-in
 * state; the download always uses the public client.
 */
#include "FirmwareApiService.h"

#include "services/api/ApiClient.h"
#include "services/api/ApiErrors.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(firmwareLog, "tambrix.firmware")

QCoro::Task<HttpResponse> send(HttpClient& client, HttpRequest request)
{
    try
    {
        // Awaited inside the try block: handing back the task instead would let the error surface
        // outside this catch.
        co_return co_await ApiErrors::send(client, std::move(request));
    }
    catch (const ErrorResponse& error)
    {
        // The mapped code and the request's summary only: bodies may carry the firmware token.
        qCDebug(firmwareLog) << "firmware request failed:" << error.message();
        // Rethrows the same exception, so logging changes nothing for the caller.
        throw;
    }
}

bool signedIn()
{
    const auto& headers = ApiClient::instance().tokenHeaders();
    return headers.has_value() && !headers->empty();
}

} // namespace

QCoro::Task<FirmwareUpdateResponse> FirmwareApiService::getFirmwareUpdates(FirmwareUpdateRequest request)
{
    ApiClient& api = ApiClient::instance();
    // Read once, so that the path and the client chosen below always belong together.
    const bool authenticated = signedIn();
    HttpRequest outgoing = HttpRequest::post(authenticated ? "/firmware/updates" : "/firmware/updates/public", request.toJson());
    HttpClient& client = authenticated ? api.authenticatedClient() : api.publicClient();
    const HttpResponse response = co_await send(client, std::move(outgoing));
    co_return FirmwareUpdateResponse::fromJson(response.json());
}

QCoro::Task<QByteArray> FirmwareApiService::downloadFirmware(FirmwareRequest request, std::function<void(double)> progress)
{
    HttpRequest outgoing = HttpRequest::post("/firmware", request.toJson());
    // An empty progress function installs no handler, since calling it would throw.
    if (progress)
        outgoing.downloadProgress = [progress](qint64 received, qint64 total) {
            // Skips an unknown or zero total, which would make the division meaningless; 512 of
            // 2048 bytes reports 0.25.
            if (total > 0)
                progress(static_cast<double>(received) / static_cast<double>(total));
        };
    const HttpResponse response = co_await send(ApiClient::instance().publicClient(), std::move(outgoing));
    co_return response.body;
}
