#pragma once

#include "DynamicConsistencyType.h"

#include <QString>

namespace DynamicConsistencyTypeExtension {

// The limb's name from the catalogue ("Hands", "Feet").
QString name(DynamicConsistencyType type);

} // namespace DynamicConsistencyTypeExtension
