/*
 * Keeps the appearance type and accent index in memory, writes each change through to the settings
 * store and turns the pair into colours. Construction only queues the load of the stored values;
 * an update may come before that load, and a flag for each value then stops the load from
 * overwriting the newer choice. Colour lookups use the in-memory state alone.
 */
#include "AppearanceModel.h"

#include "utils/SettingsStore.h"

#include <QMetaObject>

#include <array>
#include <limits>

namespace {

constexpr std::array<QRgb, AppearanceModel::accentCount> accentTable { 0xFF7B00CC, 0xFF007FD5, 0xFF00D900, 0xFFFFCE00,
    0xFFFF9900, 0xFFDE83DE, 0xFF7F7FDD, 0xFF00D99F, 0xFF2F8500, 0xFF00807B, 0xFFE58787, 0xFFFF1644 };

constexpr QRgb darkNeutral = 0xFF464646;
constexpr QRgb lightNeutral = 0xFFEBEBEB;

} // namespace

AppearanceModel::AppearanceModel(SettingsStore* store)
    : settings(store != nullptr ? *store : SettingsStore::instance())
{
    // Queued, so the store is read from the event loop after the constructor has returned; until
    // then the model reports light and no accent.
    QMetaObject::invokeMethod(this, &AppearanceModel::loadStoredAppearance, Qt::QueuedConnection);
}

void AppearanceModel::updateType(AppearanceType newType)
{
    if (!loaded)
        typeUpdatedBeforeLoad = true;
    type = newType;
    emit changed();
    settings.setBool(darkModeKey, type == AppearanceType::dark);
    settings.sync();
}

void AppearanceModel::updateColor(int index)
{
    if (!loaded)
        itemUpdatedBeforeLoad = true;
    item = index;
    emit changed();
    settings.setInt(itemKey, index);
    settings.sync();
}

std::vector<QColor> AppearanceModel::getSelectedColors(std::optional<AppearanceType> forType) const
{
    // Item 3 gives one colour, the third of the table; 0, 13 or a negative item gives the neutral
    // pair.
    if (item >= 1 && item <= accentCount)
        return { accentColor(item) };
    const QColor neutral(forType.value_or(type) == AppearanceType::dark ? darkNeutral : lightNeutral);
    return { neutral, neutral };
}

QColor AppearanceModel::accentColor(int index)
{
    if (index < 1 || index > accentCount)
        return QColor();
    return QColor::fromRgba(accentTable[static_cast<size_t>(index - 1)]);
}

void AppearanceModel::loadStoredAppearance()
{
    loaded = true;
    if (!typeUpdatedBeforeLoad)
        type = settings.getBool(darkModeKey).value_or(false) ? AppearanceType::dark : AppearanceType::light;
    if (!itemUpdatedBeforeLoad)
    {
        // An index beyond the table is kept as stored: the colours then fall back to the neutral greys.
        const qint64 stored = settings.getInt(itemKey).value_or(0);
        // The range is checked in 64 bits before narrowing: 4294967297 becomes 0 here, where a
        // bare cast could turn it into 1, a valid accent.
        item = stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max()
            ? static_cast<int>(stored)
            : 0;
    }
}
