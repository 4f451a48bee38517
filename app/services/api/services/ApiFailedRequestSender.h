#pragma once

#include "FailedRequestSender.h"

// Replays a queued request on the process's authenticated client.
class ApiFailedRequestSender : public FailedRequestSender
{
public:
    QCoro::Task<Outcome> send(QString method, QString path, std::optional<nlohmann::ordered_json> body) override;
};
