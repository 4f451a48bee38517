#pragma once

#include <algorithm>

#include "DrumKitTarget.h"
#include "models/classes/DrumKitItem.h"
#include "models/classes/FingerDrummingLayout.h"
#include "models/database/DrumKit.h"
#include "models/enums/DrumKitSelection.h"
#include "models/enums/DrumKitSettingType.h"
#include "models/enums/HapticsType.h"
#include "models/enums/PedalAssignmentDirection.h"
#include "models/enums/PedalAssignmentItem.h"
#include "models/enums/PedalHeelPosition.h"
#include "models/enums/PedalPlayingStyle.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class AnalyticsSink;
class Scheduler;
class SettingsStore;
class TambrixInteropSender;
class NotesTarget;
class PositionTarget;
class UserModel;
class UserSession;

// The virtual drum kit: the built-in kits, the items of the selected one and how far the engine has loaded
// it, and the instrument settings that travel to the engine (pedals, haptics, finger drumming and the keys
// of the current keyboard layout). Switching the kit and changing its handedness or gestures go through
// here and nowhere else.
class DrumKitModel : public DrumKitTarget
{
    Q_OBJECT

public:
    // What the model reaches outside itself; empty members mean the process's own.
    struct Services
    {
        SettingsStore* settings = nullptr;
        Scheduler* scheduler = nullptr;
        AnalyticsSink* analytics = nullptr;
        // The engine bridge, created at its first use (normally the finger-drumming switch at start).
        std::function<TambrixInteropSender&()> engine;
        // The session the server requests report to; the REST client's when empty.
        std::function<UserSession*()> session;
    };

    // How long an animated load waits for a second tap in the kit chooser.
    static constexpr std::chrono::milliseconds chooserTapWindow { 300 };
    // A load is done the frame after the engine reported all samples; one frame at 60 Hz.
    static constexpr std::chrono::milliseconds frameInterval { 16 };

    DrumKitModel(std::vector<DrumKit> kits, std::vector<DrumKitItem> items, int selectedDrumKitId, Services services);

    // Reads the user row, the kits and the selected kit's items, then starts the finger-drumming switch.
    // A failing database read is passed on.
    static QCoro::Task<std::unique_ptr<DrumKitModel>> create(Services services);

    const std::vector<DrumKit>& drumKits() const { return kits; }
    const std::vector<DrumKitItem>& items() const override { return kitItems; }
    // Puts the item list in stacking order (ascending zIndex, equal ones keeping their order), in place and
    // without a notification: the on-screen kit does this at every build, and later readers see that order.
    void sortItemsByZIndex()
    {
        std::stable_sort(kitItems.begin(), kitItems.end(),
            [](const DrumKitItem& a, const DrumKitItem& b) { return a.zIndex < b.zIndex; });
    }
    int selectedDrumKitId() const override { return selectedKitId; }
    std::optional<int> selectedKitPosition() const override;
    // The selected kit's position in the kit list; none before the first reload or animated load.
    std::optional<int> selectedIndex() const { return chosenIndex; }
    // The kit chooser records a tap here while a load is under way; a waiting animated load takes it.
    void setSelectedIndex(std::optional<int> index);
    DrumKitSelection selection() const { return selectionState; }
    double progress() const { return loadProgress; }

    const DrumKit* selectedDrumKit() const;
    bool leftHanded() const;

    // Switches the kit: the user's row or the stored choice, the engine and the stick-position model, then
    // the server for a verified user. `animated` is set for a tap in the kit chooser, which may change its
    // choice for 300 ms. Without a user model the user row decides whether someone is signed in. The notes
    // model takes the kit's name from the user session's refresh.
    QCoro::Task<> loadSelectedDrumKit(
        int position, UserModel* userModel, NotesTarget* notes, PositionTarget* positionModel, bool animated) override;
    // Reloads the kits, the items and the selected kit from the database.
    QCoro::Task<> fetchDataFromDatabase();
    // The engine's sample-loading progress, 0 to 1.
    void drumKitLoaded(double progress) override;

    // The id the sensors' hover messages and the on-screen kit give a pad: its rank among the pads of its
    // row type, plus ten times the digits of the type ("Foot" 0, 1…; "HandRow1" 10, 11…).
    int getPadId(const DrumKitItem& item) const override;

    // Handedness and twist gestures of the selected kit, or of every kit with `applyToAll`: database,
    // memory, engine, then the server. A failure of the server request is passed on after the rest.
    QCoro::Task<> applyDrumKitSetting(std::map<DrumKitSettingType, bool> settings, bool applyToAll);

    // Foot sensors of the second generation.
    std::optional<PedalHeelPosition> heelPosition() const { return heel; }
    std::optional<PedalPlayingStyle> playingStyle() const { return style; }
    std::optional<PedalAssignmentItem> pedalAssignmentItem(PedalAssignmentDirection direction) const override;
    // Sends what is stored (or the defaults) once every second-generation sensor has reported.
    QCoro::Task<> initKorvantaPedalSettings() override;
    void sendKorvanta2PositionPosition(std::optional<PedalHeelPosition> heelPosition,
        std::optional<PedalPlayingStyle> playingStyle);
    void sendPedalAssignment(std::optional<PedalAssignmentItem> item, PedalAssignmentDirection direction) override;

    // Vibration of the second-generation sensors; nothing is sent while no strength was ever chosen.
    std::optional<HapticsType> hapticsStrength() const { return haptics; }
    QCoro::Task<> initKorvantaHapticsSettings() override;
    void sendHaptics(std::optional<HapticsType> strength);

    // Finger drumming: while on, the host forwards the 16 pad keys to the application.
    bool fingerDrummingEnabled() const override { return fingerDrummingOn; }
    void initFingerDrumming();
    void toggleFingerDrumming();
    void toggleFingerDrummingWithValue(bool enabled);

    // The characters the 16 finger-drumming keys type on the current keyboard layout, as one text and as
    // one text per character (the labels of the pads).
    QString keyboardKeys() const override { return keys; }
    QStringList keyboardKeyList() const;
    void keyboardChanged(int layoutId) override;

    // The 16 finger pads of a layout (the selected kit's position when none), mirrored for a left-handed kit.
    std::vector<FingerDrummingLayout::Pad> getFingerDrummingPads(std::optional<int> layout = std::nullopt) const override;

private:
    QCoro::Task<> loadTakenKit(int index, UserModel* userModel, PositionTarget* positionModel);
    void switchSignedOut(const DrumKit& kit, PositionTarget* positionModel);
    void sendKitToEngine(PositionTarget* positionModel);
    void failLoadBeforeEngine();
    void checkPosition(int position) const;

    SettingsStore& settings() const;
    Scheduler& scheduler() const;
    AnalyticsSink& analytics() const;
    TambrixInteropSender& engine() const;
    UserSession* session() const;

    std::vector<DrumKit> kits;
    std::vector<DrumKitItem> kitItems;
    int selectedKitId;
    std::optional<int> chosenIndex;
    DrumKitSelection selectionState = DrumKitSelection::loaded;
    double loadProgress = 0;
    bool fingerDrummingOn = false;
    QString keys;
    std::optional<PedalHeelPosition> heel;
    std::optional<PedalPlayingStyle> style;
    std::optional<PedalAssignmentItem> leftRole;
    std::optional<PedalAssignmentItem> rightRole;
    std::optional<HapticsType> haptics;
    Services services;
};
