/*
 * Rebuilds a pad's zone from separate settings entries, using the first MIDI note's key to tell
 * whether a zone exists.
 */
#include "SensorPadZone.h"

#include "utils/SettingsStore.h"

std::optional<SensorPadZone> SensorPadZone::read(const SettingsStore& settings, int pad)
{
    const QString prefix = QStringLiteral("korvanta2_kit_") + QString::number(pad);
    if (!settings.contains(prefix + "_midiNote0"))
        return std::nullopt;
    static const char* const suffixes[12] = { "_midiNote0", "_midiNote1", "_midiNote2", "_midiNote3", "_leftX",
        "_leftY", "_leftZ", "_rightX", "_rightY", "_rightZ", "_radius", "_flags" };
    SensorPadZone zone;
    zone.values[0] = pad;
    // Slot 0 holds the pad, so suffix i fills slot i + 1: for pad 3, "korvanta2_kit_3_leftX" goes
    // to values[5].
    for (size_t i = 0; i < 12; ++i)
        zone.values[i + 1] = static_cast<int>(settings.getInt(prefix + suffixes[i]).value_or(0));
    zone.enabled = settings.getBool(prefix + "_enabled").value_or(false);
    return zone;
}
