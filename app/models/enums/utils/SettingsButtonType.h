#pragma once

// Where a row of a settings-style list sits in its group: the outer spacing, the rounded corners and the
// separator below follow from it, so that the rows of a group read as one rounded card.
enum class SettingsButtonType
{
    top,
    center,
    bottom,
    individual,
};

namespace SettingsButtonTypeStyle {

inline int spaceAbove(SettingsButtonType type)
{
    switch (type)
    {
    case SettingsButtonType::top: return 16;
    case SettingsButtonType::individual: return 8;
    default: return 0;
    }
}

inline int spaceBelow(SettingsButtonType type)
{
    switch (type)
    {
    case SettingsButtonType::bottom: return 16;
    case SettingsButtonType::individual: return 8;
    default: return 0;
    }
}

inline bool roundedTop(SettingsButtonType type)
{
    return type == SettingsButtonType::top || type == SettingsButtonType::individual;
}

inline bool roundedBottom(SettingsButtonType type)
{
    return type == SettingsButtonType::bottom || type == SettingsButtonType::individual;
}

inline bool separatorBelow(SettingsButtonType type)
{
    return type == SettingsButtonType::top || type == SettingsButtonType::center;
}

} // namespace SettingsButtonTypeStyle
