/*
 * Holds what the drum-kit tour shows and plays for each item: texts, marker position, colour,
 * sound file and line length. `fromKitItemType` is the way in from a kit's own drum types, and its
 * result is the key for the other functions. Each lookup is a separate switch without shared
 * state, so a new item has to be added to each of them. In most of them the floor tom is the value
 * after the switch, which a forgotten item would silently receive.
 */
#include "DrumKitExplanationItemType.h"

#include "AppLocalizations.h"

namespace DrumKitExplanationItemContent {

using Item = DrumKitExplanationItemType;

QString name(Item item, const AppLocalizations& t)
{
    switch (item)
    {
    case Item::crash: return t.crash();
    case Item::highTom: return t.highTom();
    // The middle tom is shown under the low tom's text, here and in `fullName`, while its
    // description and sample have entries of their own.
    case Item::midTom: return t.lowTom();
    case Item::ride: return t.ride();
    case Item::hiHat: return t.hiHat();
    case Item::snare: return t.snare();
    case Item::kick: return t.kick();
    case Item::floorTom: break;
    }
    return t.floorTom();
}

QString fullName(Item item, const AppLocalizations& t)
{
    switch (item)
    {
    case Item::crash: return t.crashCymbal();
    case Item::highTom: return t.highTom();
    case Item::midTom: return t.lowTom();
    case Item::ride: return t.rideCymbal();
    case Item::hiHat: return t.hiHat();
    case Item::snare: return t.snareDrum();
    case Item::kick: return t.kickDrum();
    case Item::floorTom: break;
    }
    return t.floorTom();
}

QString description(Item item, const AppLocalizations& t)
{
    switch (item)
    {
    case Item::crash: return t.crashDescription();
    case Item::highTom: return t.highTomDescription();
    case Item::midTom: return t.midTomDescription();
    case Item::ride: return t.rideDescription();
    case Item::hiHat: return t.hiHatDescription();
    case Item::snare: return t.snareDescription();
    case Item::kick: return t.kickDescription();
    case Item::floorTom: break;
    }
    return t.floorTomDescription();
}

// Negative y lies above the centre line and positive y below it, as y grows downwards in Qt. The
// crash at -180 is therefore the highest marker and the floor tom at 80 the lowest. The sign has
// to agree with `isUpper`: the four items it accepts are those with a negative y here.
QPointF anchor(Item item)
{
    switch (item)
    {
    case Item::crash: return { 110, -180 };
    case Item::highTom: return { 185, -150 };
    case Item::midTom: return { 230, -130 };
    case Item::ride: return { 310, -135 };
    case Item::hiHat: return { 100, 60 };
    case Item::snare: return { 166, 65 };
    case Item::kick: return { 233, 45 };
    case Item::floorTom: break;
    }
    return { 295, 80 };
}

// The values read as 0xAARRGGBB. This QColor constructor ignores the alpha byte and makes the
// colour opaque, so changing the leading FF would not make a marker translucent.
QColor colour(Item item)
{
    switch (item)
    {
    case Item::crash: return QColor(0xFF7F7FDD);
    case Item::highTom: return QColor(0xFFFFCE00);
    case Item::midTom: return QColor(0xFFFF9900);
    case Item::ride: return QColor(0xFF00D99F);
    case Item::hiHat: return QColor(0xFF7B00CC);
    case Item::snare: return QColor(0xFF007FD5);
    case Item::kick: return QColor(0xFF00D900);
    case Item::floorTom: break;
    }
    return QColor(0xFFDE83DE);
}

QString sampleAsset(Item item)
{
    // Starts as the floor tom's file, so that case only breaks and `file` is never unset.
    const char* file = "floor-tom.mp3";
    switch (item)
    {
    case Item::crash: file = "crash.mp3"; break;
    case Item::highTom: file = "high-tom.mp3"; break;
    case Item::midTom: file = "mid-tom.mp3"; break;
    case Item::ride: file = "ride.mp3"; break;
    case Item::hiHat: file = "hi-hat.mp3"; break;
    case Item::snare: file = "snare.mp3"; break;
    case Item::kick: file = "kick.mp3"; break;
    case Item::floorTom: break;
    }
    return QStringLiteral("assets/samples/") + QLatin1String(file);
}

// Must stay in step with the sign of y in `anchor` when an item is moved or added.
bool isUpper(Item item)
{
    return item == Item::crash || item == Item::highTom || item == Item::midTom || item == Item::ride;
}

int lineLength(Item item)
{
    switch (item)
    {
    case Item::highTom: return 60;
    case Item::ride: return 35;
    case Item::hiHat: return 50;
    case Item::kick: return 90;
    // Crash, middle tom, snare and floor tom share this length; a new item gets it too unless it
    // has a case.
    default: return 40;
    }
}

// The kit's types and the tour's items have different names and a different order, so they are
// matched by case and never cast by index. For example, `lowTom` becomes `midTom` and
// `lowFloorTom` becomes `floorTom`.
Item fromKitItemType(std::optional<DrumKitItemType> type)
{
    // The optional has to be tested before it is dereferenced in the switch below.
    if (!type)
        return Item::snare;
    switch (*type)
    {
    case DrumKitItemType::crash1: return Item::crash;
    case DrumKitItemType::hiHat: return Item::hiHat;
    case DrumKitItemType::snare: return Item::snare;
    case DrumKitItemType::kick: return Item::kick;
    case DrumKitItemType::hiTom: return Item::highTom;
    case DrumKitItemType::lowTom: return Item::midTom;
    case DrumKitItemType::lowFloorTom: return Item::floorTom;
    case DrumKitItemType::ride: return Item::ride;
    }
    return Item::snare;
}

} // namespace DrumKitExplanationItemContent
