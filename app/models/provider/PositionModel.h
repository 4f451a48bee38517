#pragma once

#include "PositionTarget.h"
#include "models/classes/ConfigurationItem.h"
#include "models/classes/DebugDrumPosition.h"
#include "models/classes/Korvanta2Hit.h"

#include <QString>

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

struct DeviceServices;

// The second-generation sticks: per stick the latest motion sample, the mean orientation of its last samples
// and the kit zone it points at (reported to the hover model), and the hits counted by the guided hit test.
//
// Stick index 1 is the left stick. A message names the stick by its sensor role (1 or 2); the swap flag,
// set by the sensors' button and hit events, says which role is the left stick.
class PositionModel : public PositionTarget
{
    Q_OBJECT
public:
    static constexpr int stickCount = 2;
    static constexpr size_t rotationWindowSize = 4;
    // A guided-test hit counts when it lands at most this far from the drum's reference point.
    static constexpr double hitRadius = 150;

    // What the model reaches outside itself; the defaults read the database and go to the engine bridge.
    struct Services
    {
        // The selected kit's description, or none when it cannot be read.
        std::function<std::optional<QString>()> selectedDrumKit;
        std::function<void(const QString& description)> sendSetupDrumKit;
    };

    explicit PositionModel(Services services = Services());
    // The services over the connected-inputs models' own: their database, settings and engine bridge.
    static Services servicesOf(const DeviceServices& devices);

    // Engine messages.
    void setPosition(int stick, int x, int y, int z) override;
    void onRotateEvent(int stick, HoverTarget* hover, DrumKitTarget* drumKit, double a, double b) override;
    void onNoteEvent(const std::array<int, 6>& values) override;
    void onButtonEvent(int sensorId, int button, bool pressed) override;
    // The zones: one per pad of the description that is not a foot pedal, in description order.
    void setupDrumKit(const QString& description) override;

    // The stick index a sensor role names under the swap flag; none for any other role.
    static std::optional<int> stickIndex(int stick, bool swapped);
    // The zone nearest to a stick pointing at the angles (radians), by the summed distance in degrees of each
    // axis shifted into 0..360; equal distances keep the earlier zone.
    static std::optional<ConfigurationItem> nearestZone(
        const std::vector<ConfigurationItem>& zones, double yaw, double pitch);
    static bool withinHitRadius(QPointF hit, QPointF reference);
    // The reference points of the guided test, and the row a target note selects (none for other notes).
    static const std::array<DebugDrumPosition, 7>& debugPositions();
    static std::optional<int> debugPositionRow(int note);

    double yaw(int index) const { return yaws[index]; }
    double pitch(int index) const { return pitches[index]; }
    const std::array<float, 3>& lastMove(int index) const { return moves[index]; }
    const std::deque<std::pair<double, double>>& rotationWindow(int index) const { return windows[index]; }
    const std::optional<ConfigurationItem>& hoveredZone(int index) const { return hovered[index]; }
    const std::vector<Korvanta2Hit>& assignmentHits() const { return hits; }
    const std::vector<ConfigurationItem>& zones() const { return kitZones; }
    bool sticksSwapped() const { return swapped; }

    // The guided test: the target note, the counting rule, and the hits of one note and stick.
    int assignmentNote() const { return targetNote; }
    void setAssignmentNote(int note) { targetNote = note; }
    bool assignmentMode() const { return byHoveredZone; }
    void setAssignmentMode(bool mode) { byHoveredZone = mode; }
    int getAssignmentHits(int note, bool isLeft) const;
    void clearAssignmentHits() { hits.clear(); }

private:
    void setupSelectedDrumKit();

    Services services;
    std::array<double, stickCount> yaws {};
    std::array<double, stickCount> pitches {};
    std::array<std::array<float, 3>, stickCount> moves {};
    std::array<std::deque<std::pair<double, double>>, stickCount> windows;
    std::vector<Korvanta2Hit> hits;
    std::vector<ConfigurationItem> kitZones;
    std::array<std::optional<ConfigurationItem>, stickCount> hovered;
    int targetNote = 0;
    bool byHoveredZone = false;
    bool swapped = false;
};
