#pragma once

#include "models/enums/AnalyticsLocations.h"
#include "models/enums/ElectronicKitHelpSource.h"
#include "models/enums/PolicyLocation.h"
#include "models/enums/SignUpLocation.h"
#include "services/api/services/VerifyAccountType.h"

#include <QString>

// The texts under which enumeration values travel in analytics events.
namespace AnalyticsTexts {

QString text(PolicyLocation location);       // "PolicyLocation.info"
QString text(VerifyAccountType type);        // "VerifyAccountType.verifyEmail"
QString text(DrumHitLocation location);      // "stick"
QString text(SaveRecordingLocation location); // "save_button"
QString text(TooltipLocation location);      // "courses"
QString text(UpdateErrorType type);          // "serverOffline"
QString text(CameraDirection camera);        // "front"
QString text(ElectronicKitHelpSource source); // "cable1"

} // namespace AnalyticsTexts
