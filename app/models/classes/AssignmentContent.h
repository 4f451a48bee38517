#pragma once

#include "models/enums/AssignmentType.h"

#include <QString>

class AppLocalizations;

// How the pad set-up names its drum parts.
namespace AssignmentContent {

QString name(const AppLocalizations& texts, AssignmentType part);

} // namespace AssignmentContent
