#pragma once

#include "TimingAccuracy.h"

#include <QString>

class AppLocalizations;

// The judgement's name as the learner reads it: "Perfect", "Early", …
QString timingAccuracyTranslatedName(TimingAccuracy accuracy, const AppLocalizations& texts);
// "TimingAccuracy.perfect"
QString timingAccuracyDebugText(TimingAccuracy accuracy);
