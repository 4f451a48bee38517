#include "DeviceName.h"

#include "utils/AppLocalization.h"

QString DeviceName::name(const AppLocalizations& texts) const
{
    if (isUserSetup)
        return texts.userMidiSetup();
    // An empty maker would show as a leading blank; it reads as no maker.
    if (!manufacturerName || manufacturerName->isEmpty())
        return deviceName;
    return *manufacturerName + QLatin1Char(' ') + deviceName;
}

QString DeviceName::name() const { return name(AppLocalization::instance()); }
