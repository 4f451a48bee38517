#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Sends one replayed request of the offline queue on the authenticated client (token header and refresh
// apply). The application wires it to the REST client; tests use a fake.
class FailedRequestSender
{
public:
    enum class Outcome
    {
        succeeded, // a status from 200 to 299
        failed,    // the HTTP client's own error: no response, or a status outside 200 to 299
    };

    virtual ~FailedRequestSender() = default;

    // Any other error is thrown and ends the replay.
    virtual QCoro::Task<Outcome> send(QString method, QString path, std::optional<nlohmann::ordered_json> body) = 0;
};
