/*
 * Turns a JSON array of pads into settings written to the connected sensors. A call runs at once
 * or, when it falls within the merge window of the last run, leaves its text in pendingDescription
 * for a delayed call that enters setupDrumKit again. A run asks the provider for the sensors
 * afresh and takes one of two routes. If a sensor is second generation, the last such one gets the
 * whole kit and the others get nothing; otherwise the sensors matching the address get the pads of
 * their own type. Both routes then clear the slots below padSlotCount that the kit left unused.
 */
#include "DrumKitConfigurator.h"

#include <juce_events/juce_events.h>

namespace {

// Where the hands are for a pad, by its note (second generation). Notes without an entry give zeros.
struct HandPositions
{
    std::array<int, 3> left;
    std::array<int, 3> right;
};

HandPositions handPositionsFor(int note)
{
    switch (note) {
    case 38: return {{-100, 0, 100}, {100, 0, 100}};
    case 41: return {{340, -148, 0}, {435, -246, 0}};
    case 42: return {{-311, -301, 311}, {-224, -246, 279}};
    case 45: return {{279, 311, 333}, {371, 246, 290}};
    case 49: return {{-257, 355, 497}, {-191, 377, 519}};
    case 50: return {{-82, 355, 388}, {90, 355, 388}};
    case 51: return {{510, -322, 246}, {574, -366, 246}};
    default: return {};
    }
}

// A description that is not a JSON array counts as an empty kit.
juce::var parsePads(const juce::String& description)
{
    juce::var pads = juce::JSON::parse(description);
    if (!pads.isArray()) {
        juce::Logger::writeToLog("DrumKitConfigurator: the drum-kit description is not a JSON array");
        return juce::var(juce::Array<juce::var>());
    }
    return pads;
}

int intOf(const juce::var& pad, const char* key, int fallback)
{
    const juce::var value = pad.getProperty(key, fallback);
    // reals are cut toward zero
    return value.isDouble() ? static_cast<int>(static_cast<double>(value)) : static_cast<int>(value);
}

// Keeps the lowest eight bits, so the -1 of an absent note goes out as 255.
juce::uint8 lowByte(int value)
{
    return static_cast<juce::uint8>(value & 0xFF);
}

// "#AARRGGBB", characters that are not hexadecimal digits skipped; alpha dropped
juce::uint32 colourOf(const juce::var& pad)
{
    // For example "#FF3366CC" is read as 0xFF3366CC and masked to 0x3366CC.
    return static_cast<juce::uint32>(pad.getProperty("color", "").toString().getHexValue32()) & 0xFFFFFFu;
}

} // namespace

DrumKitConfigurator::DrumKitConfigurator(DrumKitSensorProvider& sensorProvider, Clock clockToUse,
                                         Scheduler schedulerToUse)
    : sensors(sensorProvider), clock(std::move(clockToUse)), scheduler(std::move(schedulerToUse))
{
    if (!clock)
        clock = [] { return juce::Time::currentTimeMillis(); };
    if (!scheduler)
        scheduler = [](int delayMs, std::function<void()> run) { juce::Timer::callAfterDelay(delayMs, std::move(run)); };
}

DrumKitConfigurator::~DrumKitConfigurator()
{
    *alive = false;
}

void DrumKitConfigurator::setupDrumKit(const juce::String& description, const juce::String& deviceAddress)
{
    // This also ends a postponed call whose text is gone: a direct run in between clears
    // pendingDescription, so the timer's call arrives empty.
    if (description.isEmpty())
        return;

    const juce::int64 now = clock();
    // Zero stands for no run yet. After a run at 10000, a call at 11500 still waits, while one at
    // 11501 runs directly.
    if (lastSetupTime != 0 && now - lastSetupTime <= mergeWindowMs) {
        // the address is not kept: the merged run goes to every sensor
        const bool firstPostponed = pendingDescription.isEmpty();
        pendingDescription = description;
        if (firstPostponed)
            scheduler(postponedRunDelayMs, [this, token = alive] {
                // The copy is needed: description is a reference, and the run clears
                // pendingDescription before parsing, which would empty an argument that was not
                // copied.
                if (*token)
                    setupDrumKit(juce::String(pendingDescription), {});
            });
        return;
    }

    const auto connected = sensors.connectedSensors();
    DrumKitSensor* secondGeneration = nullptr;
    for (const auto& sensor : connected)
        if (sensor != nullptr && sensor->isSecondGeneration())
            secondGeneration = sensor.get();  // the last one in the list
    pendingDescription.clear();
    // Set even when no sensor is connected, so a repeated call within the window is postponed then
    // too.
    lastSetupTime = now;

    if (secondGeneration != nullptr) {
        setupSecondGeneration(*secondGeneration, parsePads(description));
        return;
    }
    for (const auto& sensor : connected)
        if (sensor != nullptr && (deviceAddress.isEmpty() || sensor->macAddress().equalsIgnoreCase(deviceAddress)))
            setupFirstGeneration(*sensor, parsePads(description));
}

void DrumKitConfigurator::setupSecondGeneration(DrumKitSensor& system, const juce::var& pads)
{
    int padIndex = 0;
    for (const auto& pad : *pads.getArray()) {
        SecondGenerationPad setting;
        setting.padIndex = padIndex++;
        const int normal = intOf(pad, "note_normal", -1);
        // Absent notes stay -1 here, unlike the first generation, which gets them as bytes.
        setting.notes = {normal, intOf(pad, "note_left", -1), intOf(pad, "note_right", -1), 0};
        const HandPositions hands = handPositionsFor(normal);
        setting.leftHand = hands.left;
        setting.rightHand = hands.right;
        // The sign changes for this generation only: a yaw of 30 is passed as -30 here, but as 30
        // to sendPadConfig.
        setting.yaw = -intOf(pad, "yaw", 0);
        setting.pitch = intOf(pad, "pitch", 0);
        setting.enabled = true;
        system.setDrumKitPad(setting);
    }
    // A default setting has enabled false, so a kit of 5 pads writes disabled settings to indices
    // 5 to 15.
    for (; padIndex < padSlotCount; ++padIndex) {
        SecondGenerationPad cleared;
        cleared.padIndex = padIndex;
        system.setDrumKitPad(cleared);
    }
}

void DrumKitConfigurator::setupFirstGeneration(DrumKitSensor& sensor, const juce::var& pads)
{
    int padIndex = 0;
    int footSlot = 0;
    // Slots count within a pad type, while padIndex counts the pads sent. Given HandRow1,
    // HandRow2, Foot, HandRow1, a hand sensor gets pad indices 0, 1, 2 with slots 10, 20, 11.
    int firstRowSlot = 10;
    int secondRowSlot = 20;
    const bool foot = sensor.isFootSensor();
    for (const auto& pad : *pads.getArray()) {
        const juce::String type = pad.getProperty("type", "").toString();
        int slot = 0;
        if (foot && type == "Foot")
            slot = footSlot++;
        else if (!foot && type == "HandRow1")
            slot = firstRowSlot++;
        else if (!foot && type == "HandRow2")
            slot = secondRowSlot++;
        else
            continue;  // a pad this sensor does not play uses no pad index

        // The slot byte wraps at 32 but the name does not: a thirteenth HandRow2 pad has slot 32,
        // sent as 0 with the name "32".
        sensor.sendPadConfig(lowByte(padIndex), intOf(pad, "pitch", 0), intOf(pad, "yaw", 0),
                             lowByte(intOf(pad, "note_normal", -1)), lowByte(intOf(pad, "note_left", -1)),
                             lowByte(intOf(pad, "note_right", -1)), 0, lowByte(intOf(pad, "cc_pitch", 0)), 0,
                             static_cast<juce::uint8>(slot % 32), colourOf(pad), juce::String(slot));
        ++padIndex;
    }
    for (; padIndex < padSlotCount; ++padIndex)
        sensor.sendPadRemove(lowByte(padIndex));
    // Comes last, so that one commit follows both the configured pads and the removals.
    sensor.commitSensorConfig();
}
