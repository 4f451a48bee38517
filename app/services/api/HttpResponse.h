#pragma once

#include <QByteArray>
#include <nlohmann/json.hpp>

// One answer that arrived: its status and body.
struct HttpResponse
{
    int status = 0;
    QByteArray body;

    // The body decoded as JSON; a JsonFormatError when it is not JSON.
    nlohmann::ordered_json json() const;
};
