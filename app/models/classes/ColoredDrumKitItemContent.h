#pragma once

#include "models/enums/ColoredDrumKitItemType.h"

#include <QColor>
#include <QString>

class AppLocalizations;

// What the finger pads and the highway show for each drum: its pad colour, its picture and its name.
namespace ColoredDrumKitItemContent {

QColor color(ColoredDrumKitItemType type);
// "assets/images/highway/" + the drum's picture name + ".png".
QString image(ColoredDrumKitItemType type);
QString name(ColoredDrumKitItemType type, const AppLocalizations& texts);
// The word that matches the drum to kit items when items are coloured.
QString word(ColoredDrumKitItemType type);

} // namespace ColoredDrumKitItemContent
