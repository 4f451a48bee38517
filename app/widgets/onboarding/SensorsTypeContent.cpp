/*
 * Picks the connected-device text by kind; only the kind that breaks out of the switch looks at
 * the count, where 1 gets the singular text and other counts, 0 included, the counted one.
 */
#include "SensorsTypeContent.h"

#include "AppLocalizations.h"

QString SensorsTypeContent::getDescription(const AppLocalizations& texts, SensorsType kind, int count)
{
    switch (kind)
    {
    case SensorsType::electronicDrumKit:
        return texts.electronicKitConnectedDescription();
    case SensorsType::korvanta2:
        return texts.deviceConnectedDescription();
    case SensorsType::korvanta1:
        break;
    }
    return count == 1 ? texts.singleKorvantaConnectedDescription() : texts.korvantaConnectedDescription(count);
}
