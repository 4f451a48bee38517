#pragma once

#include "DeviceServices.h"
#include "SensorsTarget.h"
#include "models/classes/DeviceName.h"
#include "models/classes/Sensor.h"
#include "models/database/Assignment.h"
#include "models/enums/AssignmentType.h"
#include "models/enums/connection/SensorsType.h"

#include <QPointer>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class AppLocalizations;
class AudioTarget;
class ElectronicDrumKitModel;

// The inputs the engine reports as connected. Each device list becomes one record per port, the ports of a
// multi-port device folded into one; electronic kits are matched to their stored or preset pad assignments,
// which go to the engine; the audio model hears when an electronic kit comes or the last one goes.
class SensorsModel : public SensorsTarget
{
    Q_OBJECT
public:
    using NotesPerPad = std::vector<std::pair<AssignmentType, std::vector<int>>>;

    // Delays of the requests that follow a change in the number of devices.
    static constexpr int rawBluetoothDelayMs = 300;
    static constexpr int padZonesDelayMs = 1000;

    explicit SensorsModel(AudioTarget* audio, DeviceServices services = DeviceServices());

    // Name tests on the advertised name.
    static bool isKorvanta2Device(const Sensor& sensor);
    static bool isKorvanta1Device(const Sensor& sensor);
    static bool isKorvantaDevice(const Sensor& sensor);
    static bool isNetworkSessionOrIACDriverBus(const Sensor& sensor);
    // A listed device that is matched to pad assignments: no sensor, no system port.
    static bool isElectronicDrumKit(const Sensor& sensor);

    const std::vector<Sensor>& items() const { return list; }
    int inputCount() const override { return static_cast<int>(list.size()); }
    bool korvanta2Connected() const override;
    bool electronicDrumKitConnected() const override;
    std::optional<SensorsType> korvantaSensors() const override;
    const Sensor* getSensor(const QString& id) const;
    // The listed record, for the sensor page's renaming and placement changes (made in place, not notified).
    Sensor* getSensor(const QString& id);
    QString getConnectedString(const AppLocalizations& texts) const;
    QString getConnectedString() const;
    const DeviceServices& services() const { return deviceServices; }
    // Tells the listeners about a change made in place (a rename on the sensor page).
    void notifyListeners() { emit changed(); }

    // The engine's device list. Completes normally also when the list is malformed or the database fails:
    // the update then ends before the list is replaced and the error is logged.
    QCoro::Task<> deviceUpdated(const QString& deviceListJson, DrumKitTarget* drumKit, UserModel* user,
        AssignmentTarget* assignment, NotesTarget* notes, PositionTarget* position,
        ElectronicDrumKitTarget* electronicDrumKit, VolumeTarget* volume) override;
    void cleared(VolumeTarget* volume) override;
    bool isEmpty() const override { return list.empty(); }
    ConnectedSensors connectedSensors() const override;

    // The electronic-kit set-up: each works on the first listed device and does nothing while none is listed.
    QCoro::Task<> insertAssignments(const NotesPerPad& notesPerPad, ElectronicDrumKitModel* electronicDrumKit);
    QCoro::Task<> removeAssignments(ElectronicDrumKitModel* electronicDrumKit);
    void assignMatch(const DeviceName& preset);
    // The stored rows of the user's own set-up of the first listed device: empty while it plays a preset's
    // copy, has nothing stored or nothing is listed.
    std::vector<Assignment> ownAssignments() const;

    // One entry per device: ports whose identifiers share their first word become their first port, named by
    // the common beginning of their names.
    static std::vector<Sensor> mergeDevices(const std::vector<Sensor>& devices);
    // The engine's assignment list: one object per row, its seven keys in column order.
    static QString assignmentsJson(const std::vector<Assignment>& rows);
    // A preset of more than one character matches a kit whose id holds one of its "/" parts, dashes ignored.
    static bool presetMatches(const DeviceName& preset, const QString& kitId);
    // The matching preset with the longest name; between equally long ones the later.
    static std::optional<DeviceName> bestPreset(const std::vector<DeviceName>& presets, const QString& kitId);

    static QString shownDrumKitKey(const QString& deviceId) { return QStringLiteral("shown_drum_kit_") + deviceId; }
    static constexpr const char* didConnectToDevicesKey = "didConnectToDevices";

private:
    struct KitModels
    {
        QPointer<DrumKitTarget> drumKit;
        QPointer<UserModel> user;
        QPointer<NotesTarget> notes;
        QPointer<PositionTarget> position;
    };

    QCoro::Task<> assignElectronicDrumKits(
        std::vector<Sensor> kits, KitModels models, QPointer<ElectronicDrumKitModel> electronicDrumKit);
    static QCoro::Task<> switchKit(KitModels models);
    static QCoro::Task<> switchKitsDetached(size_t kitCount, KitModels models);
    void requestSensorLinks(QPointer<AssignmentTarget> assignment);
    void presentOnFirstSight(const Sensor& kit);
    std::vector<Sensor> listedElectronicKits() const;
    void sendAssignments(const std::vector<Assignment>& rows);

    QPointer<AudioTarget> audio;
    DeviceServices deviceServices;
    std::vector<Sensor> list;
};
