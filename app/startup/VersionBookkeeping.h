#pragma once

#include <QString>

class SettingsStore;

// Remembers the version of the last start and raises "show_app_update" when a user who finished onboarding
// starts a newer version than the stored one.
class VersionBookkeeping
{
public:
    static inline const QString triedOnboardingKey = QStringLiteral("tried_onboarding");
    static inline const QString versionKey = QStringLiteral("version");
    static inline const QString showAppUpdateKey = QStringLiteral("show_app_update");

    // major·100000 + minor·1000 + patch ("1.4" counts as 1.4.0, parts after the third are ignored). A text
    // that is not two or more decimal numbers joined by full stops counts as 0.
    static qint64 getExtendedVersionNumber(const QString& version);

    static void run(SettingsStore& settings, const QString& runningVersion);
};
