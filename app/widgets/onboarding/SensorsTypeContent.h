#pragma once

#include "models/enums/connection/SensorsType.h"

#include <QString>

class AppLocalizations;

// The device choice's description of what is listed, by the kind of the first device and how many there are.
class SensorsTypeContent
{
public:
    static QString getDescription(const AppLocalizations& texts, SensorsType kind, int count);
};
