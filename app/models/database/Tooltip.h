#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QString>

#include <optional>

// One tooltip text with its audio sample (a row of `tooltips`); its JSON map has exactly the column names as keys.
struct Tooltip
{
    int id = 0;
    QString text;
    QString sampleFile;

    static constexpr const char* table = "tooltips";

    // Fails with an error naming the key when a key is missing or holds another type.
    static Tooltip fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;

    bool operator==(const Tooltip&) const = default;
};
