#pragma once

#include <QString>

// The page the second-generation settings hub opens, in declaration order (chosen by index).
enum class ConfigScreenType
{
    battery,
    haptics,
    foot,
};

inline QString configScreenTypeText(ConfigScreenType type)
{
    switch (type)
    {
    case ConfigScreenType::battery: return QStringLiteral("ConfigScreenType.battery");
    case ConfigScreenType::haptics: return QStringLiteral("ConfigScreenType.haptics");
    case ConfigScreenType::foot: break;
    }
    return QStringLiteral("ConfigScreenType.foot");
}
