/*
 * Turns the motion sensors' messages into stick state: rotations are averaged per stick and
 * matched to the nearest kit zone, positions are kept as the latest sample, and hits are checked
 * against a target note and counted. The handlers share the swap flag, which maps a sensor role to
 * a stick index and is rewritten by button and hit messages, so message order matters. A hit draws
 * on what earlier position and rotation messages left behind. Zones come from the selected kit's
 * description, loaded at construction and again on rotation while there are none.
 */
#include "PositionModel.h"

#include "DeviceServices.h"
#include "DrumKitTarget.h"
#include "HoverTarget.h"
#include "services/TambrixInteropSender.h"

#include <nlohmann/json.hpp>

#include <QLoggingCategory>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

Q_LOGGING_CATEGORY(positionLog, "tambrix.devices.position")

namespace {

// Each missing function is filled in on its own, so a caller may replace just one of the two.
PositionModel::Services withDefaults(PositionModel::Services services)
{
    const PositionModel::Services process = PositionModel::servicesOf(DeviceServices());
    if (!services.selectedDrumKit)
        services.selectedDrumKit = process.selectedDrumKit;
    if (!services.sendSetupDrumKit)
        services.sendSetupDrumKit = process.sendSetupDrumKit;
    return services;
}

// Degrees shifted by half a turn into 0..360 (a negative remainder wraps up).
double shiftedDegrees(double degrees)
{
    // fmod keeps the sign of its first operand: -190 becomes -10 and wraps to 350, while 180
    // becomes 360 and ends at 0.
    const double value = std::fmod(degrees + 180.0, 360.0);
    return value < 0 ? value + 360.0 : value;
}

double toDegrees(double radians) { return radians * 180.0 / std::numbers::pi; }

} // namespace

PositionModel::Services PositionModel::servicesOf(const DeviceServices& devices)
{
    // Both functions capture their own copy of the device services, so they stay usable after the
    // argument is gone.
    return { [devices] { return devices.selectedDrumKit(); },
             [devices](const QString& description) { devices.engine().setupDrumKit(description); } };
}

PositionModel::PositionModel(Services services) : services(withDefaults(std::move(services)))
{
    // The parameter shadows the member and has been moved from, hence `this->services`. The zones
    // are set up locally before the same description goes to the engine.
    if (const auto description = this->services.selectedDrumKit())
    {
        setupDrumKit(*description);
        this->services.sendSetupDrumKit(*description);
    }
}

std::optional<int> PositionModel::stickIndex(int stick, bool swapped)
{
    // Unswapped, role 1 is index 1 (left) and role 2 is index 0; swapped, the two trade places.
    if (stick == 1)
        return swapped ? 0 : 1;
    if (stick == 2)
        return swapped ? 1 : 0;
    return std::nullopt;
}

void PositionModel::setPosition(int stick, int x, int y, int z)
{
    const auto index = stickIndex(stick, swapped);
    if (!index)
        return;
    moves[*index] = { static_cast<float>(x), static_cast<float>(y), static_cast<float>(z) };
    // Only the left stick's samples notify; the right stick's are stored silently.
    if (*index == 1)
        emit changed();
}

// Takes radians, while the zones hold degrees. An empty list gives none. The strict comparison
// below is what lets the earlier zone win a tie.
std::optional<ConfigurationItem> PositionModel::nearestZone(
    const std::vector<ConfigurationItem>& zones, double yaw, double pitch)
{
    const double p = shiftedDegrees(toDegrees(pitch));
    const double y = shiftedDegrees(toDegrees(yaw));
    double bestDistance = std::numeric_limits<double>::infinity();
    std::optional<ConfigurationItem> best;
    // No wrap-around: a zone just across 0/360 counts as far away, as the sensors' zones were laid out so.
    for (const ConfigurationItem& zone : zones)
    {
        const double distance = std::abs(p - shiftedDegrees(zone.pitch)) + std::abs(y - shiftedDegrees(zone.yaw));
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = zone;
        }
    }
    return best;
}

void PositionModel::onRotateEvent(int stick, HoverTarget* hover, DrumKitTarget* drumKit, double a, double b)
{
    const auto index = stickIndex(stick, swapped);
    // One NaN in the window would spoil the mean until four newer samples had pushed it out, so
    // such a message is dropped whole.
    if (!index || !std::isfinite(a) || !std::isfinite(b))
        return;

    auto& window = windows[*index];
    // The first angle is mirrored into the yaw, so a quarter turn (90 degrees) is stored as 270.
    // Dropping the oldest sample after the append keeps at most four: pitches 0.1, 0.2, 0.3 and
    // 0.4 average 0.25, and a fifth sample replaces 0.1.
    window.emplace_back(2 * std::numbers::pi - a, b);
    if (window.size() > rotationWindowSize)
        window.pop_front();
    double yawSum = 0;
    double pitchSum = 0;
    for (const auto& [sampleYaw, samplePitch] : window)
    {
        yawSum += sampleYaw;
        pitchSum += samplePitch;
    }
    yaws[*index] = yawSum / static_cast<double>(window.size());
    pitches[*index] = pitchSum / static_cast<double>(window.size());

    // Tried again on each rotation until a description yields at least one zone.
    if (kitZones.empty())
        setupSelectedDrumKit();

    hovered[*index] = nearestZone(kitZones, yaws[*index], pitches[*index]);

    if (drumKit != nullptr && hovered[*index])
    {
        const auto& items = drumKit->items();
        const int note = hovered[*index]->noteNormal;
        // Zone and drum-kit item are joined by note number. A zone whose note has no item in the
        // kit reports no hover, yet stays the stick's hovered zone for the hit test.
        const auto item = std::find_if(items.begin(), items.end(), [note](const DrumKitItem& candidate) {
            return candidate.midiNote == note;
        });
        if (item != items.end() && hover != nullptr)
            hover->handleHoverStateChanged(QString::number(*index), drumKit->getPadId(*item));
    }

    if (stick == 1)
        emit changed();
}

bool PositionModel::withinHitRadius(QPointF hit, QPointF reference)
{
    // The radius is inclusive: offsets of 90 and 120 give exactly 150 and count.
    return std::hypot(hit.x() - reference.x(), hit.y() - reference.y()) <= hitRadius;
}

// The row order must match the note list in debugPositionRow, which supplies the index into this
// table.
const std::array<DebugDrumPosition, 7>& PositionModel::debugPositions()
{
    static const std::array<DebugDrumPosition, 7> rows { {
        { { -311, -301, 311 }, { -224, -246, 279 } },
        { { -100, 0, 100 }, { 100, 0, 100 } },
        { { 340, -148, 0 }, { 435, -246, 0 } },
        { { -257, 355, 497 }, { -191, 377, 519 } },
        { { -82, 355, 388 }, { 90, 355, 388 } },
        { { 279, 311, 333 }, { 371, 246, 290 } },
        { { 510, -322, 246 }, { 574, -366, 246 } },
    } };
    return rows;
}

std::optional<int> PositionModel::debugPositionRow(int note)
{
    // Note 42 selects row 0, 41 row 2 and 51 row 6.
    static constexpr std::array<int, 7> notes { 42, 38, 41, 49, 50, 45, 51 };
    const auto found = std::find(notes.begin(), notes.end(), note);
    if (found == notes.end())
        return std::nullopt;
    return static_cast<int>(found - notes.begin());
}

void PositionModel::onNoteEvent(const std::array<int, 6>& values)
{
    // The hit belongs to the stick as the flag stood before this message; the message then sets the flag.
    const auto index = stickIndex(values[4], swapped);
    if (!index)
        return;
    // Set before the target note is looked at, so the flag follows the hits even when no test is
    // running. With values[3] = 2 and values[4] = 1 on an unswapped pair, this hit is the left
    // stick's, and the next message from role 1 is the right stick's.
    swapped = values[3] != values[4];

    const auto& move = moves[*index];
    // Only the first coordinate comes from the hit message; the other two are from the stick's
    // last position sample.
    const QPointF hit = DebugDrumPosition::project(values[0], move[1], move[2]);
    const auto row = debugPositionRow(targetNote);
    if (!row)
        return;

    const bool isLeft = *index == 1;
    // This rule ignores where the hit landed and asks only for the hovered zone's note. It
    // notifies on a miss too, whereas the radius rule notifies only when a hit is counted.
    if (byHoveredZone)
    {
        if (hovered[*index] && hovered[*index]->noteNormal == targetNote)
            hits.push_back({ targetNote, isLeft });
        emit changed();
        return;
    }
    const DebugDrumPosition& reference = debugPositions()[static_cast<size_t>(*row)];
    if (withinHitRadius(hit, isLeft ? reference.left() : reference.right()))
    {
        hits.push_back({ targetNote, isLeft });
        emit changed();
    }
}

void PositionModel::onButtonEvent(int sensorId, int button, bool)
{
    // Press and release are treated alike: the flag depends only on whether the two numbers
    // differ.
    swapped = sensorId != button;
}

void PositionModel::setupDrumKit(const QString& description)
{
    try
    {
        const auto pads = nlohmann::ordered_json::parse(description.toStdString());
        if (!pads.is_array())
            throw std::runtime_error("the description is not a list");
        // Zones are collected apart and moved in at the end, so a pad without a pitch, yaw or note
        // throws before kitZones is touched. A pad without a type is kept, and an empty list
        // clears the zones.
        std::vector<ConfigurationItem> zones;
        for (const auto& pad : pads)
        {
            if (pad.value("type", std::string()) == "Foot")
                continue;
            zones.push_back({ pad.at("pitch").get<double>(), pad.at("yaw").get<double>(),
                pad.at("note_normal").get<int>() });
        }
        kitZones = std::move(zones);
    }
    catch (const std::exception& error)
    {
        // The zones stay as they were: a broken description must not leave the sticks without a kit.
        qCWarning(positionLog) << "Ignored a kit description:" << error.what();
    }
}

int PositionModel::getAssignmentHits(int note, bool isLeft) const
{
    // Repeated hits are stored as separate entries, so each one counts until clearAssignmentHits.
    return static_cast<int>(std::count(hits.begin(), hits.end(), Korvanta2Hit { note, isLeft }));
}

void PositionModel::setupSelectedDrumKit()
{
    if (const auto description = services.selectedDrumKit())
        setupDrumKit(*description);
}
