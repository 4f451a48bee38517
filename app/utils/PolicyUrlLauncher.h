#pragma once

#include "models/enums/PolicyLocation.h"

class QWidget;

// The legal pages of the website, in the browser, each after its analytics event.
namespace PolicyUrlLauncher {

void openPrivacyPolicy(PolicyLocation location, const QWidget* context);
void openTermsOfUse(PolicyLocation location, const QWidget* context);

} // namespace PolicyUrlLauncher
