#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

// One request of the offline queue, replayed when the network returns (a row of `failed_requests`); its JSON map has exactly the column names as keys.
struct FailedRequest
{
    std::optional<int> id;
    QString url;
    QString method;
    std::optional<QString> body;
    int type = 0;

    static constexpr const char* table = "failed_requests";

    // Fails with an error naming the key when a key is missing or holds another type.
    static FailedRequest fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const FailedRequest&) const = default;
};
