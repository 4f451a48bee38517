/*
 * Sends a stored request again and reduces the result to succeeded or failed.
 */
#include "ApiFailedRequestSender.h"

#include "services/api/ApiClient.h"
#include "services/api/HttpError.h"

QCoro::Task<FailedRequestSender::Outcome> ApiFailedRequestSender::send(
    QString method, QString path, std::optional<nlohmann::ordered_json> body)
{
    // Filled by position: the values must keep the order of HttpRequest's fields.
    HttpRequest request { method.toUtf8(), std::move(path), {}, std::move(body), std::nullopt, false, {}, std::nullopt };
    try
    {
        co_await ApiClient::instance().authenticatedClient().send(std::move(request));
    }
    catch (const HttpError&)
    {
        // A refusal and a missing answer count alike; other exceptions pass through to the caller.
        co_return Outcome::failed;
    }
    co_return Outcome::succeeded;
}
