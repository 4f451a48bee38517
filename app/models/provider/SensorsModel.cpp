/*
 * Turns the engine's device list into the list of connected inputs and keeps the engine's pad
 * assignments in step with it. deviceUpdated parses the JSON, names and merges the ports, matches
 * electronic kits when the count changed, and only then replaces the list and notifies. Matching
 * looks for stored rows first and for a preset by device id second. The set-up methods change
 * stored rows and run the same matching again, except assignMatch, which sends its rows directly.
 * The coroutines hold the models by QPointer, since objects may be destroyed during a wait.
 */
#include "SensorsModel.h"

#include "AssignmentTarget.h"
#include "AudioTarget.h"
#include "DrumKitTarget.h"
#include "ElectronicDrumKitModel.h"
#include "NotesTarget.h"
#include "OnboardingTarget.h"
#include "PositionTarget.h"
#include "SharedModels.h"
#include "UserModel.h"
#include "VolumeTarget.h"
#include "services/TambrixInteropSender.h"
#include "services/database/AssignmentDatabaseService.h"
#include "utils/AppLocalization.h"
#include "utils/JsonFormatError.h"
#include "utils/Scheduler.h"
#include "utils/SettingsStore.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"

#include <QLoggingCategory>

#include <algorithm>
#include <chrono>

Q_LOGGING_CATEGORY(sensorsLog, "tambrix.devices")

namespace {

// The kits whose pads the sensors already know keep their selection when an electronic kit arrives.
bool keepsSelectedKit(int localId) { return localId == 1 || localId == 5; }

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    return text.mid(start);
}

// The grouping key of a port: "abc 1" and "abc 2" both give "abc", and an identifier without a
// blank is its own key.
QString firstWord(const QString& identifier)
{
    const qsizetype blank = identifier.indexOf(QLatin1Char(' '));
    return blank < 0 ? identifier : identifier.left(blank);
}

QString commonBeginning(const QString& a, const QString& b)
{
    qsizetype length = 0;
    while (length < a.size() && length < b.size() && a.at(length) == b.at(length))
        ++length;
    return a.left(length);
}

// The members "0", "1", … of the engine's device object, in the order they stand.
std::vector<Sensor> readDeviceList(const QString& json)
{
    // ordered_json keeps the members as the engine wrote them; the plain json type sorts its keys
    // as text and would put "10" before "2". Malformed text throws here and ends the update in
    // deviceUpdated's handler.
    const auto devices = nlohmann::ordered_json::parse(json.toStdString());
    if (!devices.is_object())
        throw JsonFormatError("the device list is not an object");
    std::vector<Sensor> sensors;
    for (const auto& [key, member] : devices.items())
        sensors.push_back(Sensor::fromJson(member));
    return sensors;
}

QStringList idsOf(const std::vector<Sensor>& sensors)
{
    QStringList ids;
    for (const Sensor& sensor : sensors)
        ids << sensor.id;
    return ids;
}

// Started and not awaited: a failing pad-zone load is logged only.
QCoro::Task<> loadAssignmentDetached(QPointer<AssignmentTarget> assignment)
{
    // The pad zones are loaded after a delay, so the model may already be gone when this starts.
    if (!assignment)
        co_return;
    try
    {
        co_await assignment->loadAssignment();
    }
    catch (const std::exception& error)
    {
        qCWarning(sensorsLog) << "Could not load the sensor pad zones:" << error.what();
    }
}

} // namespace

SensorsModel::SensorsModel(AudioTarget* audio, DeviceServices services)
    : audio(audio), deviceServices(std::move(services))
{
}

// The character after "KV2" decides the generation: "KV2:7" passes here, while "KV2 7" passes
// isKorvanta1Device.
bool SensorsModel::isKorvanta2Device(const Sensor& sensor)
{
    const QString name = withoutLeadingBlanks(sensor.name);
    return name.contains(QLatin1String("KV2:")) || name.contains(QLatin1String("Korvanta"));
}

bool SensorsModel::isKorvanta1Device(const Sensor& sensor)
{
    const QString name = withoutLeadingBlanks(sensor.name);
    return name.contains(QLatin1String("KV2 ")) || name.contains(QLatin1String("KV1 "));
}

bool SensorsModel::isKorvantaDevice(const Sensor& sensor) { return isKorvanta2Device(sensor) || isKorvanta1Device(sensor); }

bool SensorsModel::isNetworkSessionOrIACDriverBus(const Sensor& sensor)
{
    return sensor.name.startsWith(QLatin1String("IAC Driver Bus")) || sensor.name.endsWith(QLatin1String("Session 1"));
}

bool SensorsModel::isElectronicDrumKit(const Sensor& sensor)
{
    return !isKorvantaDevice(sensor) && !isNetworkSessionOrIACDriverBus(sensor);
}

bool SensorsModel::korvanta2Connected() const
{
    return std::any_of(list.begin(), list.end(), [](const Sensor& sensor) { return isKorvanta2Device(sensor); });
}

// A single Korvanta device in the list makes this false, even with an electronic kit listed beside
// it.
bool SensorsModel::electronicDrumKitConnected() const
{
    return !list.empty()
        && std::none_of(list.begin(), list.end(), [](const Sensor& sensor) { return isKorvantaDevice(sensor); });
}

// Only the first listed device decides. With an electronic kit first and a Korvanta 2 second this
// gives electronicDrumKit, although korvanta2Connected() is true.
std::optional<SensorsType> SensorsModel::korvantaSensors() const
{
    if (list.empty())
        return std::nullopt;
    if (isKorvanta2Device(list.front()))
        return SensorsType::korvanta2;
    if (isKorvanta1Device(list.front()))
        return SensorsType::korvanta1;
    return SensorsType::electronicDrumKit;
}

// The pointer leads into the list itself, so it must not be kept across a wait or past the next
// deviceUpdated or cleared, which replace or empty the list.
const Sensor* SensorsModel::getSensor(const QString& id) const
{
    const auto found = std::find_if(list.begin(), list.end(), [&id](const Sensor& sensor) { return sensor.id == id; });
    return found == list.end() ? nullptr : &*found;
}

Sensor* SensorsModel::getSensor(const QString& id)
{
    // as_const picks the const overload; without it this method would call itself forever. Casting
    // the const away is allowed because the list belongs to a non-const object here.
    return const_cast<Sensor*>(std::as_const(*this).getSensor(id));
}

// The tests run from the specific to the general. Two Korvanta 1 devices fail both connection
// tests and the single-device test, so they get the text for several devices with the number 2.
QString SensorsModel::getConnectedString(const AppLocalizations& texts) const
{
    if (electronicDrumKitConnected())
        return texts.connectionEkit();
    if (korvanta2Connected())
        return texts.connectionKorvanta();
    if (list.size() == 1)
        return texts.fallbackOneConnectedDevice();
    if (!list.empty())
        return texts.fallbackMultipleConnectedDevices(static_cast<int>(list.size()));
    return texts.noConnectedDevices();
}

QString SensorsModel::getConnectedString() const { return getConnectedString(AppLocalization::instance()); }

ConnectedSensors SensorsModel::connectedSensors() const
{
    return { electronicDrumKitConnected(), korvanta2Connected() };
}

// The groups hold pointers into `devices`, which stays unchanged until the copies are made.
// Identifiers "a 0", "b 0" and "a 1" give two entries, a's before b's, and a's entry keeps the id
// and name of port "a 0".
std::vector<Sensor> SensorsModel::mergeDevices(const std::vector<Sensor>& devices)
{
    // Groups in the order of their first port.
    std::vector<std::pair<QString, std::vector<const Sensor*>>> groups;
    for (const Sensor& device : devices)
    {
        const QString key = firstWord(device.identifier);
        const auto group = std::find_if(groups.begin(), groups.end(), [&key](const auto& entry) { return entry.first == key; });
        if (group == groups.end())
            groups.push_back({ key, { &device } });
        else
            group->second.push_back(&device);
    }

    std::vector<Sensor> merged;
    for (const auto& [key, members] : groups)
    {
        Sensor first = *members.front();
        if (members.size() > 1)
        {
            QStringList names;
            for (const Sensor* member : members)
                names << member->name;
            // After sorting, whatever the first and last names share at their start is shared by
            // all names between them, so one comparison is enough. "Kit Out 2" and "Kit Out 1"
            // give "Kit Out " and, trimmed, "Kit Out".
            std::sort(names.begin(), names.end());
            // Not stored: the ports keep their own names in the settings.
            first.displayName = commonBeginning(names.front(), names.back()).trimmed();
        }
        merged.push_back(std::move(first));
    }
    return merged;
}

QString SensorsModel::assignmentsJson(const std::vector<Assignment>& rows)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Assignment& row : rows)
        list.push_back(row.toJson());
    return QString::fromStdString(list.dump());
}

// The comparison respects case. For preset "AB-1/CD-2" and kit id "x-CD2-y" the id becomes
// "xCD2y"; the part "AB1" is not in it, but "CD2" is, so the preset matches.
bool SensorsModel::presetMatches(const DeviceName& preset, const QString& kitId)
{
    if (preset.deviceName.size() <= 1)
        return false;
    QString id = kitId;
    id.remove(QLatin1Char('-'));
    const QStringList parts = preset.deviceName.split(QLatin1Char('/'));
    return std::any_of(parts.begin(), parts.end(), [&id](QString part) {
        part.remove(QLatin1Char('-'));
        return id.contains(part);
    });
}

std::optional<DeviceName> SensorsModel::bestPreset(const std::vector<DeviceName>& presets, const QString& kitId)
{
    std::optional<DeviceName> best;
    // Length is that of the whole name, slashes and dashes included, so a matching "AB/CDEF" (7)
    // beats a matching "ABCDE" (5). The >= lets a later preset of equal length take over.
    for (const DeviceName& preset : presets)
        if (presetMatches(preset, kitId) && (!best || preset.deviceName.size() >= best->deviceName.size()))
            best = preset;
    return best;
}

// Returns copies, so the matching can go on with them across its waits while a new device list
// replaces the records here.
std::vector<Sensor> SensorsModel::listedElectronicKits() const
{
    std::vector<Sensor> kits;
    std::copy_if(list.begin(), list.end(), std::back_inserter(kits), &SensorsModel::isElectronicDrumKit);
    return kits;
}

void SensorsModel::sendAssignments(const std::vector<Assignment>& rows)
{
    deviceServices.engine().sendDrumKitAssignment(assignmentsJson(rows));
}

QCoro::Task<> SensorsModel::deviceUpdated(const QString& deviceListJson, DrumKitTarget* drumKit, UserModel* user,
    AssignmentTarget* assignment, NotesTarget* notes, PositionTarget* position,
    ElectronicDrumKitTarget* electronicDrumKit, VolumeTarget* volume)
{
    // Everything the update uses after its first wait is held here: the caller's objects may go meanwhile.
    const QString json = deviceListJson;
    const KitModels models { drumKit, user, notes, position };
    const QPointer<AssignmentTarget> padZones = assignment;
    // A different implementation of the interface casts to null; the matching then still sends
    // assignments and just skips reporting the match.
    const QPointer<ElectronicDrumKitModel> matchModel = qobject_cast<ElectronicDrumKitModel*>(electronicDrumKit);
    const QPointer<VolumeTarget> volumeModel = volume;
    const QPointer<SensorsModel> self(this);
    try
    {
        std::vector<Sensor> members = readDeviceList(json);
        // Taken before the list is replaced, because the check for new devices at the end compares
        // against it.
        const QStringList idsBefore = idsOf(list);

        SettingsStore& settings = deviceServices.settingsStore();
        for (Sensor& member : members)
        {
            // A name stored under the port's id wins over the advertised one. This must come
            // before the merge, which sets the display name of multi-port devices itself, and
            // before the matching, which looks up rows by display name.
            if (const auto stored = settings.getString(member.id))
                member.displayName = *stored;
            else
                member.updateName(member.name, deviceServices);
        }
        std::vector<Sensor> merged = mergeDevices(members);

        // Merged counts on both sides, so a listed multi-port device alone does not rerun the matching.
        if (merged.size() != list.size())
        {
            std::vector<Sensor> kits;
            std::copy_if(merged.begin(), merged.end(), std::back_inserter(kits), &SensorsModel::isElectronicDrumKit);
            // Awaited while the old list is still in place, so an exception from the matching
            // leaves that list standing and listeners unnotified.
            co_await assignElectronicDrumKits(kits, models, matchModel);
            if (!self)
                co_return;
            // The task is not awaited: a QCoro task starts running at the call and goes on when
            // its handle is dropped, so slow kit loading does not hold up the new list.
            switchKitsDetached(kits.size(), models);
            requestSensorLinks(padZones);
        }

        QStringList namesNow;
        for (const Sensor& listed : list)
            namesNow << listed.name;
        for (const Sensor& device : merged)
        {
            if (namesNow.contains(device.name))
                continue;
            // The list still holds the previous devices here, so the audio model hears of a kit
            // only when nothing was listed before. Moving the replacement of the list above this
            // loop would break both this test and the name comparison.
            if (list.empty() && !isKorvantaDevice(device) && audio)
                audio->drumKitConnected(volumeModel);
            deviceServices.log(QStringLiteral("device_connected"),
                { { QStringLiteral("name"), device.name }, { QStringLiteral("is_korvanta"), isKorvantaDevice(device) } });
        }

        // Replaced before the signal, so listeners that read the model see the new devices.
        list = std::move(merged);
        emit changed();
        deviceServices.keepDisplayAwake();

        // Compares ids, not counts: going from {a} to {b} counts as a new device, going from {a,
        // b} to {a} does not.
        const bool newDevice = std::any_of(list.begin(), list.end(), [&idsBefore](const Sensor& device) {
            return !idsBefore.contains(device.id);
        });
        if (newDevice)
        {
            if (const auto description = deviceServices.selectedDrumKit())
                deviceServices.engine().setupDrumKit(*description);
            if (settings.getBool(didConnectToDevicesKey) != true)
                settings.setBool(didConnectToDevicesKey, true);
        }
    }
    catch (const std::exception& error)
    {
        qCWarning(sensorsLog) << "Device list not taken:" << error.what();
    }
}

// The second request is scheduled from inside the first, so the delays add up: the raw Bluetooth
// connection comes after 300 ms and the pad zones 1000 ms later, at about 1300 ms.
void SensorsModel::requestSensorLinks(QPointer<AssignmentTarget> assignment)
{
    Scheduler& scheduler = deviceServices.schedulerToUse();
    scheduler.schedule(std::chrono::milliseconds(rawBluetoothDelayMs), this, [this, &scheduler, assignment] {
        deviceServices.engine().connectToRawBLE();
        scheduler.schedule(std::chrono::milliseconds(padZonesDelayMs), this, [assignment] {
            loadAssignmentDetached(assignment);
        });
    });
}

// The models come by value, so the coroutine keeps its own guarded pointers. An empty KitModels
// ends it at the first test, which is how the set-up methods rerun the matching without changing
// the selected kit.
QCoro::Task<> SensorsModel::switchKit(KitModels models)
{
    if (!models.drumKit || !models.user || !models.notes || !models.position)
        co_return;
    if (keepsSelectedKit(models.drumKit->selectedDrumKitId()))
        co_return;
    co_await models.drumKit->loadSelectedDrumKit(0, models.user, models.notes, models.position, false);
}

// Nobody awaits this task, so an exception has to be caught here to be logged at all. Each turn
// checks the models and the selected kit afresh, because the load before it may have changed them.
QCoro::Task<> SensorsModel::switchKitsDetached(size_t kitCount, KitModels models)
{
    try
    {
        for (size_t kit = 0; kit < kitCount; ++kit)
            co_await switchKit(models);
    }
    catch (const std::exception& error)
    {
        qCWarning(sensorsLog) << "Could not switch the kit:" << error.what();
    }
}

// Handles the kits one after another. The vector is taken by value because the loop reads it after
// waits, when a caller's list might have changed. Exceptions are left to the caller.
QCoro::Task<> SensorsModel::assignElectronicDrumKits(
    std::vector<Sensor> kits, KitModels models, QPointer<ElectronicDrumKitModel> electronicDrumKit)
{
    const QPointer<SensorsModel> self(this);
    for (const Sensor& kit : kits)
    {
        const auto presetRows = AssignmentDatabaseService::fetchAssignments(kit.displayName, true);
        const auto ownRows = AssignmentDatabaseService::fetchAssignments(kit.displayName, false);
        const bool hasOwnRows = !ownRows.empty();
        // The user's rows take precedence and the presets' rows only fill in when there are none.
        const std::vector<Assignment>& chosen = hasOwnRows ? ownRows : presetRows;
        // Own rows can also be copies of a preset. If the first one names its original preset, the
        // match is reported under that name and not as a user set-up.
        const bool isUserSetup = hasOwnRows && !ownRows.front().originalPresetName;

        co_await switchKit(models);
        // The wait may have outlived this object; the lines below use its members.
        if (!self)
            co_return;

        if (!chosen.empty())
        {
            sendAssignments(chosen);
            const Assignment& first = chosen.front();
            const DeviceName match { first.manufacturerName, first.originalPresetName.value_or(first.deviceName),
                isUserSetup };
            if (electronicDrumKit)
                electronicDrumKit->updateMatch(match, kit.displayName);
            // A kit with stored rows is done at this point: neither the preset search nor the
            // first-sight screen is reached.
            continue;
        }

        // Stored rows are found by display name, but the preset search uses the device id, which
        // renaming leaves alone.
        const auto preset = bestPreset(AssignmentDatabaseService::fetchPresetNames(), kit.id);
        if (!preset)
        {
            if (electronicDrumKit)
                electronicDrumKit->updateMatch(std::nullopt, kit.displayName);
        }
        else
        {
            sendAssignments(AssignmentDatabaseService::savePreset(preset->deviceName, kit.displayName));
            if (electronicDrumKit)
                electronicDrumKit->updateMatch(*preset, kit.displayName);
        }
        presentOnFirstSight(kit);
    }
}

// The mark is kept per device id. An early return leaves it unset, so a kit first seen during the
// onboarding, or before there is a root navigator, can still be presented by a later matching.
void SensorsModel::presentOnFirstSight(const Sensor& kit)
{
    SettingsStore& settings = deviceServices.settingsStore();
    const QString key = shownDrumKitKey(kit.id);
    Navigator* root = NavigatorKeys::applicationKey();
    if (settings.getBool(key) == true || root == nullptr)
        return;
    // Inside the onboarding (or its replay) the onboarding itself deals with the kit.
    if (const auto* onboarding = SharedModels::find<OnboardingTarget>();
        onboarding != nullptr && (onboarding->onboardingDue() || onboarding->replayRunning()))
        return;
    if (root->isVisible())
        deviceServices.presentScreen(root);
    settings.setBool(key, true);
}

void SensorsModel::cleared(VolumeTarget* volume)
{
    // Has to be worked out before the list is emptied, or the audio model would never hear of the
    // disconnection.
    const bool electronicKitListed =
        std::any_of(list.begin(), list.end(), [](const Sensor& sensor) { return !isKorvantaDevice(sensor); });
    if (electronicKitListed && audio)
        audio->drumKitDisconnected(volume);
    list.clear();
    deviceServices.keepDisplayAwake();
    emit changed();
}

// The notes are read before the first wait, so the caller's reference need not last longer than
// that. Matching again afterwards is what brings the inserted rows to the engine.
QCoro::Task<> SensorsModel::insertAssignments(const NotesPerPad& notesPerPad, ElectronicDrumKitModel* electronicDrumKit)
{
    if (list.empty())
        co_return;
    const QPointer<ElectronicDrumKitModel> matchModel = electronicDrumKit;
    AssignmentDatabaseService::insertAssignments(notesPerPad, list.front().displayName);
    co_await assignElectronicDrumKits(listedElectronicKits(), {}, matchModel);
}

QCoro::Task<> SensorsModel::removeAssignments(ElectronicDrumKitModel* electronicDrumKit)
{
    if (list.empty())
        co_return;
    const QPointer<ElectronicDrumKitModel> matchModel = electronicDrumKit;
    AssignmentDatabaseService::removeAssignments(list.front().displayName);
    // Cleared first: the matching below sends the preset the kit falls back to, which must not be wiped.
    sendAssignments({});
    // Guards the signal after the wait, since this object may be destroyed while the matching
    // runs.
    const QPointer<SensorsModel> self(this);
    co_await assignElectronicDrumKits(listedElectronicKits(), {}, matchModel);
    if (self)
        emit changed();
}

// A failed read is logged and gives the same empty result as having no own set-up, so callers
// cannot tell the two apart.
std::vector<Assignment> SensorsModel::ownAssignments() const
{
    if (list.empty())
        return {};
    try
    {
        std::vector<Assignment> rows = AssignmentDatabaseService::fetchAssignments(list.front().displayName, false);
        // Copies of a preset name the preset they came from; the own set-up's rows do not.
        std::erase_if(rows, [](const Assignment& row) { return row.originalPresetName.has_value(); });
        return rows;
    }
    catch (const std::exception& error)
    {
        qWarning() << "Could not read the own set-up:" << error.what();
        return {};
    }
}

// Saves the preset under the first device's display name and sends the resulting rows straight
// away, without running the matching or reporting a match.
void SensorsModel::assignMatch(const DeviceName& preset)
{
    if (list.empty())
        return;
    sendAssignments(AssignmentDatabaseService::savePreset(preset.deviceName, list.front().displayName));
}
