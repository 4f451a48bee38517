#pragma once

#include <QSettings>

// The host program's own preferences: only the window size, kept apart from the application's settings.
class HostPreferences
{
public:
    HostPreferences();

    int integer(const QString& key) const; // 0 when missing or not a number
    void setInteger(const QString& key, int value);

private:
    QSettings settings;
};
