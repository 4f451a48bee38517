#pragma once

#include <array>
#include <cstddef>

// The engine functions the application binds, one member per export, named exactly like it: the name is
// the look-up key in the running process. Declared in binding order.
enum class InteropSenderItem
{
    stopRequestingDevices,
    requestSensors,
    performHandshake,
    setSensorPlacement,
    setupDrumKit,
    setupDrumKitWithDevice,
    startBluetoothDiscovery,
    stopBluetoothDiscovery,
    prepareRecording,
    startRecording,
    stopRecording,
    playNote,
    connectToBluetoothSensor,
    disconnectToBluetoothSensor,
    connectToWindowsBluetoothSensor,
    disconnectToWindowsBluetoothSensor,
    loadInstruments,
    sendDrumKitAssignment,
    sendMidiFile,
    sendMusicFiles,
    playSong,
    pauseSong,
    stopSong,
    setSongPosition,
    setPlaybackSpeed,
    setSongSection,
    setVolume,
    sendAssignmentStarted,
    sendAssignmentStopped,
    sendMessage,
    updateDeviceInformation,
    sendSessionRequest,
    startFota,
    connectToRawBLE,
    setPedalPlayingStyle,
    setHaptics,
    setAlgorithm,
    setPedalDrumkitRole,
    setDrumKitPad,
    selectAudioSetup,
    requestAudioSettings,
    applicationMoveToBackground,
    applicationMoveToForeground,
};

constexpr size_t interopSenderItemCount = 43;

// The export's name of a member.
const char* interopSenderItemName(InteropSenderItem item);

// Every member in declared order.
const std::array<InteropSenderItem, interopSenderItemCount>& allInteropSenderItems();
