/*
 * Gives every coloured pad its colour, file word, image path and display name. The word is a fixed
 * identifier, independent of the language, and the image path is built from it, while the display
 * name comes from the catalogue. The lookups are separate switches, so a new pad type needs a case
 * in color(), word() and name().
 */
#include "ColoredDrumKitItemContent.h"

#include "AppLocalizations.h"

namespace ColoredDrumKitItemContent {

// fromRgba() keeps the alpha byte, which the plain QColor constructor for such a number ignores;
// the high floor tom's 0xAF depends on it. The closed and open hi-hat share one colour and differ
// only in word and name.
QColor color(ColoredDrumKitItemType type)
{
    using T = ColoredDrumKitItemType;
    switch (type)
    {
    case T::crash1: return QColor::fromRgba(0xFF7F7FDD);
    case T::closedHiHat:
    case T::openHiHat: return QColor::fromRgba(0xFF7B00CC);
    case T::hiHatPedal: return QColor::fromRgba(0xFFE58787);
    case T::snare: return QColor::fromRgba(0xFF007FD5);
    case T::kick: return QColor::fromRgba(0xFF00D900);
    case T::hiTom: return QColor::fromRgba(0xFFFFCE00);
    case T::lowTom: return QColor::fromRgba(0xFFFF9900);
    case T::lowFloorTom: return QColor::fromRgba(0xFFDE83DE);
    // Partly transparent, as the pads have always shown it.
    case T::hiFloorTom: return QColor::fromRgba(0xAFF64986);
    case T::ride: return QColor::fromRgba(0xFF00D99F);
    case T::china: return QColor::fromRgba(0xFF30BE98);
    case T::crash2: return QColor::fromRgba(0xFF5555E7);
    }
    // A value outside the listed types yields an invalid colour, which callers can tell apart with
    // isValid().
    return {};
}

// These words are part of the image file names, so changing one means renaming its picture as
// well.
QString word(ColoredDrumKitItemType type)
{
    using T = ColoredDrumKitItemType;
    switch (type)
    {
    case T::crash1: return QStringLiteral("crash-1");
    case T::closedHiHat: return QStringLiteral("hi-hat-closed");
    case T::openHiHat: return QStringLiteral("hi-hat-open");
    case T::hiHatPedal: return QStringLiteral("hi-hat-pedal");
    case T::snare: return QStringLiteral("snare");
    case T::kick: return QStringLiteral("kick");
    case T::hiTom: return QStringLiteral("high-tom");
    case T::lowTom: return QStringLiteral("low-tom");
    case T::lowFloorTom: return QStringLiteral("low-floor-tom");
    case T::hiFloorTom: return QStringLiteral("high-floor-tom");
    case T::ride: return QStringLiteral("ride");
    case T::china: return QStringLiteral("china");
    case T::crash2: return QStringLiteral("crash-2");
    }
    return {};
}

// For crash1 this gives assets/images/highway/crash-1.png.
QString image(ColoredDrumKitItemType type) { return QStringLiteral("assets/images/highway/") + word(type) + ".png"; }

QString name(ColoredDrumKitItemType type, const AppLocalizations& texts)
{
    using T = ColoredDrumKitItemType;
    switch (type)
    {
    // Both crashes read the same to the user, so a display name cannot identify a pad; word()
    // keeps them apart.
    case T::crash1:
    case T::crash2: return texts.crash();
    case T::closedHiHat: return texts.closedHiHat();
    case T::openHiHat: return texts.openHiHat();
    case T::hiHatPedal: return texts.hiHatPedal();
    case T::snare: return texts.snare();
    case T::kick: return texts.kick();
    case T::hiTom: return texts.highTom();
    case T::lowTom: return texts.lowTom();
    case T::lowFloorTom: return texts.lowFloorTom();
    case T::hiFloorTom: return texts.highFloorTom();
    case T::ride: return texts.ride();
    case T::china: return texts.china();
    }
    return {};
}

} // namespace ColoredDrumKitItemContent
