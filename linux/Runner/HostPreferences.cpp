/*
 * Keeps whole numbers in a per-user INI file, where an absent entry and a stored 0 read the same.
 */
#include "HostPreferences.h"

HostPreferences::HostPreferences() : settings(QSettings::IniFormat, QSettings::UserScope, "Tambrix", "host") {}

int HostPreferences::integer(const QString& key) const
{
    bool ok = false;
    const int value = settings.value(key).toInt(&ok);
    return ok ? value : 0;
}

void HostPreferences::setInteger(const QString& key, int value)
{
    settings.setValue(key, value);
    // Written out now instead of at a later turn of the event loop.
    settings.sync();
}
