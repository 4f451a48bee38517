#pragma once

#include "models/enums/DrumKitItemType.h"

#include <QColor>
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

class AppLocalizations;

// The drums and cymbals the drum-kit tour explains, in declaration order: the four upper items first.
enum class DrumKitExplanationItemType
{
    crash,
    highTom,
    midTom,
    ride,
    hiHat,
    snare,
    kick,
    floorTom,
};

namespace DrumKitExplanationItemContent {

inline constexpr std::array<DrumKitExplanationItemType, 8> all { DrumKitExplanationItemType::crash,
    DrumKitExplanationItemType::highTom, DrumKitExplanationItemType::midTom, DrumKitExplanationItemType::ride,
    DrumKitExplanationItemType::hiHat, DrumKitExplanationItemType::snare, DrumKitExplanationItemType::kick,
    DrumKitExplanationItemType::floorTom };

QString name(DrumKitExplanationItemType item, const AppLocalizations& texts);
QString fullName(DrumKitExplanationItemType item, const AppLocalizations& texts);
QString description(DrumKitExplanationItemType item, const AppLocalizations& texts);
// The marker's anchor in the kit area, from the area's horizontal centre line.
QPointF anchor(DrumKitExplanationItemType item);
QColor colour(DrumKitExplanationItemType item);
// "assets/samples/" + the item's file.
QString sampleAsset(DrumKitExplanationItemType item);
bool isUpper(DrumKitExplanationItemType item);
// The line from the marker towards the drum.
int lineLength(DrumKitExplanationItemType item);
// The tour item of a kit item's drum (`DrumKitItem::itemType`, told by its name); an item without one is the snare.
DrumKitExplanationItemType fromKitItemType(std::optional<DrumKitItemType> type);

} // namespace DrumKitExplanationItemContent
