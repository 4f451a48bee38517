/*
 * Gives each engine function its export name and lists the functions for loops over them. Both
 * tables are compile-time constants indexed by the member's number, 0 to 42, so adding or moving a
 * member means changing the enum, the count and the names together.
 */
#include "InteropSenderItem.h"

namespace {

// In declared order, so a member's position is its index here.
constexpr std::array<const char*, interopSenderItemCount> names {
    "stopRequestingDevices",
    "requestSensors",
    "performHandshake",
    "setSensorPlacement",
    "setupDrumKit",
    "setupDrumKitWithDevice",
    "startBluetoothDiscovery",
    "stopBluetoothDiscovery",
    "prepareRecording",
    "startRecording",
    "stopRecording",
    "playNote",
    "connectToBluetoothSensor",
    "disconnectToBluetoothSensor",
    "connectToWindowsBluetoothSensor",
    "disconnectToWindowsBluetoothSensor",
    "loadInstruments",
    "sendDrumKitAssignment",
    "sendMidiFile",
    "sendMusicFiles",
    "playSong",
    "pauseSong",
    "stopSong",
    "setSongPosition",
    "setPlaybackSpeed",
    "setSongSection",
    "setVolume",
    "sendAssignmentStarted",
    "sendAssignmentStopped",
    "sendMessage",
    "updateDeviceInformation",
    "sendSessionRequest",
    "startFota",
    "connectToRawBLE",
    "setPedalPlayingStyle",
    "setHaptics",
    "setAlgorithm",
    "setPedalDrumkitRole",
    "setDrumKitPad",
    "selectAudioSetup",
    "requestAudioSettings",
    "applicationMoveToBackground",
    "applicationMoveToForeground",
};

// The last member is number 42, so the count must be 43; a member inserted before it without
// raising the count stops the build.
static_assert(static_cast<size_t>(InteropSenderItem::applicationMoveToForeground) + 1 == interopSenderItemCount);

// The casts rely on the enum having no explicit values, so its numbers run from 0 without gaps.
constexpr auto items = [] {
    std::array<InteropSenderItem, interopSenderItemCount> all {};
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<InteropSenderItem>(i);
    return all;
}();

} // namespace

// at() throws std::out_of_range for a number outside the enum.
const char* interopSenderItemName(InteropSenderItem item) { return names.at(static_cast<size_t>(item)); }

const std::array<InteropSenderItem, interopSenderItemCount>& allInteropSenderItems() { return items; }
