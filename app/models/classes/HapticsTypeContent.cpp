/*
 * Maps each vibration level to its successor, label, animation and fixed text. Each switch names
 * all levels without a default, which lets a compiler warn when a level is added. The high case
 * breaks out to the final return, so every path returns a value.
 */
#include "HapticsTypeContent.h"

#include "AppLocalizations.h"

namespace HapticsTypeContent {

HapticsType next(HapticsType type)
{
    switch (type)
    {
    case HapticsType::off: return HapticsType::low;
    case HapticsType::low: return HapticsType::medium;
    case HapticsType::medium: return HapticsType::high;
    case HapticsType::high: break;
    }
    return HapticsType::off;
}

// toUpper() ignores the display language's own case rules, so a Turkish "i" becomes a plain "I".
QString name(HapticsType type, const AppLocalizations& texts)
{
    switch (type)
    {
    case HapticsType::off: return texts.offShort().toUpper();
    case HapticsType::low: return texts.lowShort().toUpper();
    case HapticsType::medium: return texts.mediumShort().toUpper();
    case HapticsType::high: break;
    }
    return texts.highShort().toUpper();
}

// Off is the one level without a value, so callers must test the result before using it.
std::optional<QString> vibrationAsset(HapticsType type)
{
    switch (type)
    {
    case HapticsType::off: return std::nullopt;
    case HapticsType::low: return QStringLiteral("assets/images/hardware/vibration-soft.zip");
    case HapticsType::medium: return QStringLiteral("assets/images/hardware/vibration-medium.zip");
    case HapticsType::high: break;
    }
    return QStringLiteral("assets/images/hardware/vibration-hard.zip");
}

// Built from literals and not from the catalogue, so it stays the same in every display language.
QString text(HapticsType type)
{
    switch (type)
    {
    case HapticsType::off: return QStringLiteral("HapticsType.off");
    case HapticsType::low: return QStringLiteral("HapticsType.low");
    case HapticsType::medium: return QStringLiteral("HapticsType.medium");
    case HapticsType::high: break;
    }
    return QStringLiteral("HapticsType.high");
}

} // namespace HapticsTypeContent
