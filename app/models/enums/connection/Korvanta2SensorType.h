#pragma once

#include <QString>

#include <optional>

// The role of one device of a second-generation sensor system; the engine's role number is the position.
enum class Korvanta2SensorType
{
    roleUndefined,
    roleStickA,
    roleStickB,
    roleLeftPedal,
    roleRightPedal,
    roleSniffer,
    roleRelay,
};

// The role of an engine role number; none outside 0–6.
inline std::optional<Korvanta2SensorType> korvanta2SensorTypeOf(qint64 number)
{
    if (number < 0 || number > static_cast<qint64>(Korvanta2SensorType::roleRelay))
        return std::nullopt;
    return static_cast<Korvanta2SensorType>(number);
}

inline QString korvanta2SensorTypeText(Korvanta2SensorType type)
{
    static const char* const names[] = { "roleUndefined", "roleStickA", "roleStickB", "roleLeftPedal",
        "roleRightPedal", "roleSniffer", "roleRelay" };
    return QStringLiteral("Korvanta2SensorType.") + QLatin1String(names[static_cast<int>(type)]);
}
