#pragma once

#include "AppearanceType.h"

#include <QColor>
#include <QString>

#include <vector>

class AppLocalizations;

// The names and colours of the appearances: the title shown on the appearance page and the colours a
// preview or a run screen paints with (the accent colours followed by the appearance's background).
namespace AppearanceContent {

inline constexpr AppearanceType all[] { AppearanceType::light, AppearanceType::dark };

QString title(AppearanceType type, const AppLocalizations& texts);
QColor background(AppearanceType type);
std::vector<QColor> getColor(AppearanceType type, std::vector<QColor> colors);

} // namespace AppearanceContent
