/*
 * Turns enumeration values into the fixed strings that analytics events carry. There is one
 * overload per enumeration, so the argument's type alone selects the wording, and no state is kept
 * between calls. Some overloads compare against one value and give every other value the second
 * text; the others switch over the values and let the last one break out to a shared return.
 */
#include "AnalyticsTexts.h"

namespace AnalyticsTexts {

QString text(PolicyLocation location)
{
    // The type's name is part of the text here and for VerifyAccountType, while the other
    // overloads return the bare value.
    return location == PolicyLocation::info ? QStringLiteral("PolicyLocation.info") : QStringLiteral("PolicyLocation.signUp");
}

QString text(VerifyAccountType type)
{
    switch (type)
    {
    case VerifyAccountType::verifyEmail: return QStringLiteral("VerifyAccountType.verifyEmail");
    case VerifyAccountType::forgotPassword: return QStringLiteral("VerifyAccountType.forgotPassword");
    case VerifyAccountType::deleteAccount: return QStringLiteral("VerifyAccountType.deleteAccount");
    case VerifyAccountType::changeEmail: return QStringLiteral("VerifyAccountType.changeEmail");
    // Breaks to the return below, so a value outside the listed cases still gets a text. Without a
    // default case, a compiler that checks switches can warn when an enumerator is added.
    case VerifyAccountType::changePassword: break;
    }
    return QStringLiteral("VerifyAccountType.changePassword");
}

QString text(DrumHitLocation location)
{
    switch (location)
    {
    case DrumHitLocation::stick: return QStringLiteral("stick");
    case DrumHitLocation::foot: return QStringLiteral("foot");
    case DrumHitLocation::manual: break;
    }
    return QStringLiteral("manual");
}

QString text(SaveRecordingLocation location)
{
    // A value other than saveButton is reported as "confirmation_dialog", so a new enumerator
    // needs its own branch here.
    return location == SaveRecordingLocation::saveButton ? QStringLiteral("save_button") : QStringLiteral("confirmation_dialog");
}

QString text(TooltipLocation location)
{
    return location == TooltipLocation::courses ? QStringLiteral("courses") : QStringLiteral("activity");
}

QString text(UpdateErrorType type)
{
    return type == UpdateErrorType::serverOffline ? QStringLiteral("serverOffline") : QStringLiteral("requestSupport");
}

QString text(CameraDirection camera)
{
    switch (camera)
    {
    case CameraDirection::front: return QStringLiteral("front");
    case CameraDirection::back: return QStringLiteral("back");
    case CameraDirection::external: break;
    }
    return QStringLiteral("external");
}

QString text(ElectronicKitHelpSource source)
{
    switch (source)
    {
    case ElectronicKitHelpSource::cable1: return QStringLiteral("cable1");
    case ElectronicKitHelpSource::cable2: return QStringLiteral("cable2");
    case ElectronicKitHelpSource::cable3: return QStringLiteral("cable3");
    case ElectronicKitHelpSource::bluetooth1: return QStringLiteral("bluetooth1");
    case ElectronicKitHelpSource::bluetooth2: return QStringLiteral("bluetooth2");
    case ElectronicKitHelpSource::connected: break;
    }
    return QStringLiteral("connected");
}

} // namespace AnalyticsTexts
