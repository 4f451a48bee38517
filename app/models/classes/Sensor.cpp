/*
 * Reads a sensor from the engine's device list, and passes name and placement changes on to the
 * settings store and the engine. The id filled in by fromJson is the key for both, so it must be
 * set before either update runs.
 */
#include "Sensor.h"

#include "LocalizationScope.h"
#include "models/provider/DeviceServices.h"
#include "services/TambrixInteropSender.h"
#include "utils/JsonReader.h"
#include "utils/LocaleFormats.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"

#include <chrono>

Sensor Sensor::fromJson(const nlohmann::ordered_json& member)
{
    const JsonReader reader(member, "device");
    Sensor sensor;
    sensor.name = reader.requiredString("name");
    const QString uuid = reader.requiredString("uuid");
    // An empty uuid is accepted, but the key itself must be present.
    sensor.id = uuid.isEmpty() ? sensor.name : uuid;
    sensor.battery = reader.requiredInt("battery");
    sensor.placement = reader.requiredBool("placement") ? SensorPlacement::foot : SensorPlacement::stick;
    sensor.firmware = reader.requiredString("firmware");
    sensor.hardware = reader.requiredString("hardware");
    sensor.identifier = reader.requiredString("identifier");
    return sensor;
}

void Sensor::updateName(const QString& newName, const DeviceServices& services)
{
    displayName = newName;
    services.settingsStore().setString(id, newName);
}

void Sensor::updateSensorPlacement(SensorPlacement newPlacement, const DeviceServices& services)
{
    placement = newPlacement;
    services.engine().setSensorPlacement(placement == SensorPlacement::foot, id);
    // The sensor commits its new role first; the kit's pads follow once it is ready for them.
    services.schedulerToUse().schedule(std::chrono::milliseconds(500), nullptr,
        [services, address = id] {
            // The kit is looked up when the task runs, so one selected during the delay is used;
            // with none selected nothing is sent.
            if (const auto description = services.selectedDrumKit())
                services.engine().setupDrumKitWithDevice(*description, address);
        });
}

QString Sensor::getBatteryString(const QLocale& locale) const
{
    // A level of 85 is passed as 0.85. Rebuilding the locale from its language alone drops the
    // territory.
    return LocaleFormats::percent(static_cast<double>(battery) / 100.0, QLocale(locale.language()));
}

QString Sensor::getBatteryString(const QWidget* context) const
{
    const LocalizationScope* scope = LocalizationScope::of(context);
    // Without a scope around the widget, the application's default locale is used.
    return getBatteryString(scope != nullptr ? scope->locale() : QLocale());
}
