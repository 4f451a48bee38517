/*
 * Maps each drum part to its text in the given catalogue, so the name follows that catalogue's
 * language.
 */
#include "AssignmentContent.h"

#include "utils/AppLocalization.h"

QString AssignmentContent::name(const AppLocalizations& texts, AssignmentType part)
{
    switch (part)
    {
    case AssignmentType::kick:
        return texts.kick();
    case AssignmentType::snare:
        return texts.snare();
    case AssignmentType::closedHiHat:
        return texts.closedHiHat();
    case AssignmentType::openHiHat:
        return texts.openHiHat();
    case AssignmentType::hiHatPedal:
        return texts.hiHatPedal();
    case AssignmentType::highTom:
        return texts.highTom();
    case AssignmentType::lowTom:
        return texts.lowTom();
    case AssignmentType::floorTom:
        return texts.floorTom();
    case AssignmentType::crash:
        return texts.crash();
    case AssignmentType::ride:
        return texts.ride();
    }
    // Reached only by a value outside the listed parts. The switch has no default, which lets the
    // compiler warn when a new part lacks a name.
    return QString();
}
