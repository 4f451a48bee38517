// The engine functions the host program exports for the application, which finds them by name in the
// running process. Except for the two set-up calls, each posts its work to the engine's message thread and
// returns at once; before the engine is built it does nothing and the call is lost.
//
// Every text and buffer passed in must come from malloc: from the call on it belongs to the engine, which
// frees it after its last reader, or at once when the call is lost or refused. A null text, a negative
// length or a null buffer with a length is refused and logged. sendMessage never reads or frees its bytes.
#pragma once

#include <stdbool.h>
#include <stdint.h>

#define TAMBRIX_EXPORT __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

TAMBRIX_EXPORT intptr_t InitializeEngineApi(void* apiData);
TAMBRIX_EXPORT void SetEngineMessagePort(int64_t port);
TAMBRIX_EXPORT void stopRequestingDevices(void);
TAMBRIX_EXPORT void requestSensors(void);
TAMBRIX_EXPORT void performHandshake(void);
TAMBRIX_EXPORT void setupDrumKit(const char* json);
TAMBRIX_EXPORT void setupDrumKitWithDevice(const char* json, const char* deviceAddress);
TAMBRIX_EXPORT void sendMidiFile(const uint8_t* file, int32_t length);
TAMBRIX_EXPORT void sendMusicFiles(const uint8_t* vocal, int32_t vocalLength, const uint8_t* instrumental,
                                   int32_t instrumentalLength, int32_t tutorial);
TAMBRIX_EXPORT void playSong(void);
TAMBRIX_EXPORT void pauseSong(void);
TAMBRIX_EXPORT void stopSongWithFadeOut(int32_t length);
TAMBRIX_EXPORT void startTutorialCrossFade(void);
TAMBRIX_EXPORT void stopSong(void);
TAMBRIX_EXPORT void sendAssignmentStarted(int32_t note);
TAMBRIX_EXPORT void sendAssignmentStopped(void);
TAMBRIX_EXPORT void sendDrumKitAssignment(const char* json);
TAMBRIX_EXPORT void setSongPosition(double seconds);
TAMBRIX_EXPORT void setSongSection(double start, double duration);
TAMBRIX_EXPORT void setVolume(int32_t kind, double gain);
TAMBRIX_EXPORT void setPlaybackSpeed(double ratio);
TAMBRIX_EXPORT void setSensorPlacement(int32_t foot, const char* deviceAddress);
TAMBRIX_EXPORT void prepareRecording(void);
TAMBRIX_EXPORT void startRecording(void);
TAMBRIX_EXPORT void sendMessage(const uint8_t* bytes, int32_t length);
TAMBRIX_EXPORT void stopRecording(void);
TAMBRIX_EXPORT void playNote(int32_t note);
TAMBRIX_EXPORT void connectToRawBLE(void);
TAMBRIX_EXPORT void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c);
TAMBRIX_EXPORT void setHaptics(int32_t strength);
TAMBRIX_EXPORT void setPedalDrumkitRole(int32_t role, int32_t pedal);
TAMBRIX_EXPORT void setAlgorithm(int32_t algorithm);
TAMBRIX_EXPORT void setDrumKitPad(int32_t pad, int32_t note1, int32_t note2, int32_t note3, int32_t note4,
                                  int32_t leftX, int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY,
                                  int32_t rightZ, int32_t radius, int32_t flags, bool enabled);
TAMBRIX_EXPORT void startBluetoothDiscovery(void);
TAMBRIX_EXPORT void stopBluetoothDiscovery(void);
TAMBRIX_EXPORT void connectToBluetoothSensor(void);
TAMBRIX_EXPORT void connectToWindowsBluetoothSensor(void);
TAMBRIX_EXPORT void disconnectToBluetoothSensor(void);
TAMBRIX_EXPORT void disconnectToWindowsBluetoothSensor(void);
TAMBRIX_EXPORT void loadInstruments(const char* json);
TAMBRIX_EXPORT void updateDeviceInformation(void);
TAMBRIX_EXPORT void sendSessionRequest(const uint8_t* session, uint32_t length);
TAMBRIX_EXPORT void startFota(const uint8_t* image, uint32_t length, int32_t type, int32_t version);
TAMBRIX_EXPORT void selectAudioSetup(int32_t bufferSize, const char* outputDeviceName);
TAMBRIX_EXPORT void requestAudioSettings(void);
TAMBRIX_EXPORT void applicationMoveToBackground(void);
TAMBRIX_EXPORT void applicationMoveToForeground(void);

#ifdef __cplusplus
}
#endif
