/*
 * Turns version texts into comparable numbers and uses them at start to decide whether to raise
 * the update flag. The stored version is read and compared before the running one replaces it.
 */
#include "VersionBookkeeping.h"

#include "utils/SettingsStore.h"

#include <QStringList>

qint64 VersionBookkeeping::getExtendedVersionNumber(const QString& version)
{
    constexpr qint64 maxPart = 1'000'000'000;
    const QStringList parts = version.split('.');
    if (parts.size() < 2)
        return 0;
    qint64 numbers[3] = { 0, 0, 0 };
    for (qsizetype i = 0; i < parts.size(); ++i)
    {
        // toLongLong skips surrounding white space, so the trimmed comparison is what rejects "1.
        // 4".
        bool ok = false;
        // Every part must be a number, even the ignored ones: "1.4.2.x" is no version text.
        const qint64 number = parts[i].toLongLong(&ok, 10);
        // Bounded so the sum below cannot overflow.
        if (!ok || parts[i].trimmed() != parts[i] || number > maxPart || number < -maxPart)
            return 0;
        if (i < 3)
            numbers[i] = number;
    }
    // "1.4.2" gives 100000 + 4000 + 2 = 104002.
    return numbers[0] * 100000 + numbers[1] * 1000 + numbers[2];
}

void VersionBookkeeping::run(SettingsStore& settings, const QString& runningVersion)
{
    if (settings.getBool(triedOnboardingKey).value_or(false))
    {
        const std::optional<QString> stored = settings.getString(versionKey);
        // With no stored version the number is 0, so a readable running version above 0 raises the
        // flag.
        const qint64 storedNumber = stored ? getExtendedVersionNumber(*stored) : 0;
        if (storedNumber < getExtendedVersionNumber(runningVersion))
            settings.setBool(showAppUpdateKey, true);
    }
    settings.setString(versionKey, runningVersion);
    settings.sync();
}
