/*
 * Orders the presets and draws the two search levels from them. Both list functions keep the order
 * of their input, so they come out alphabetical only when given the result of sorted().
 */
#include "ElectronicKitPresetList.h"

#include <algorithm>

namespace {

// Without a maker the text starts with the blank, which puts those presets ahead of makers that
// begin with a letter or digit.
QString sortText(const DeviceName& preset) { return preset.manufacturerName.value_or(QString()) + QLatin1Char(' ') + preset.deviceName; }

void appendOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list << text;
}

} // namespace

std::vector<DeviceName> ElectronicKitPresetList::sorted(std::vector<DeviceName> presets)
{
    // From here a missing maker equals an empty one, so a returned entry no longer compares equal
    // to its stored preset.
    for (DeviceName& preset : presets)
        if (!preset.manufacturerName)
            preset.manufacturerName = QString();
    std::stable_sort(presets.begin(), presets.end(), [](const DeviceName& a, const DeviceName& b) {
        return QString::compare(sortText(a), sortText(b), Qt::CaseSensitive) < 0;
    });
    return presets;
}

QStringList ElectronicKitPresetList::manufacturers(const std::vector<DeviceName>& presets)
{
    QStringList names;
    for (const DeviceName& preset : presets)
        appendOnce(names, preset.manufacturerName.value_or(QString()));
    return names;
}

QStringList ElectronicKitPresetList::devices(const std::vector<DeviceName>& presets, const QString& manufacturer)
{
    QStringList names;
    for (const DeviceName& preset : presets)
        if (preset.manufacturerName.value_or(QString()) == manufacturer)
            appendOnce(names, preset.deviceName);
    return names;
}
