/*
 * Implements the engine's exported C functions so that each records its name and arguments and
 * does little else. One process-wide State holds the calls, the answer for InitializeEngineApi,
 * the function table and the message port. Messages go the other way through postToApplication(),
 * which needs the table from a successful InitializeEngineApi and the port from
 * SetEngineMessagePort. Texts and buffers go through takeText() and takeBytes(), which release
 * them with free(), so callers must allocate them with malloc and give them up; sendMessage is the
 * exception.
 */
#include "FakeEngine.h"

#include "TambrixExports.h"

#include <cstdlib>

namespace {

// `api` stays null and `port` stays -1 until the application hands them over, which lets a test
// see that a step has not happened yet.
struct State
{
    std::vector<fake_engine::Call> calls;
    intptr_t initializeResult = 0;
    const TambrixNativeApi* api = nullptr;
    int64_t port = -1;
};

// A function-local static is built on first use, so an exported function works however early it is
// called.
State& state()
{
    static State instance;
    return instance;
}

void record(const char* name, std::vector<tambrix::NativeValue> arguments)
{
    state().calls.push_back({ name, std::move(arguments) });
}

// The engine owns what it is handed: copy it into the record, then free it.
tambrix::NativeValue takeText(const char* text)
{
    // A null pointer becomes a default value, which keeps it distinct from an empty text in the
    // record.
    if (text == nullptr)
        return {};
    tambrix::NativeValue copy { std::string(text) };
    // The copy has to be complete before this; the cast is needed because the exported signatures
    // take const pointers.
    std::free(const_cast<char*>(text));
    return copy;
}

tambrix::NativeValue takeBytes(const uint8_t* data, int64_t length)
{
    if (data == nullptr)
        return {};
    // A negative length counts as 0: with -1 the record holds empty bytes, not null, and the
    // buffer is still freed. Callers record the raw length next to it, so the -1 stays visible.
    tambrix::NativeValue copy { tambrix::NativeValue::Bytes(data, data + (length > 0 ? length : 0)) };
    std::free(const_cast<uint8_t*>(data));
    return copy;
}

} // namespace

namespace fake_engine {

// Forgets the table and the port along with the calls, so postToApplication() returns false until
// the application initialises again. The initialise result goes back to 0 too.
void reset() { state() = State {}; }

// Refers to the live record, which grows with further calls and is emptied by reset(); copy it to
// compare two moments.
const std::vector<Call>& calls() { return state().calls; }

std::vector<std::string> callNames()
{
    std::vector<std::string> names;
    for (const auto& call : state().calls)
        names.push_back(call.name);
    return names;
}

// Takes effect on the next InitializeEngineApi, so set it before the application starts the
// engine, and after any reset().
void setInitializeResult(intptr_t result) { state().initializeResult = result; }

const TambrixNativeApi* nativeApi() { return state().api; }

int64_t messagePort() { return state().port; }

bool postToApplication(const tambrix::NativeValue& message)
{
    // The null check comes first, so without a table nothing is posted and the result is false.
    // The port is passed on as it stands, -1 if none was set.
    return state().api != nullptr && tambrix::postNativeValue(*state().api, state().port, message);
}

bool postSetupComplete() { return postToApplication(tambrix::NativeValue::Array { "setupComplete" }); }

} // namespace fake_engine

extern "C" {

intptr_t InitializeEngineApi(void* apiData)
{
    // Recorded before the outcome is decided, so a refused attempt shows up in the calls as well.
    record("InitializeEngineApi", {});
    // A nonzero result refuses the table and leaves `api` as it was. On success only the pointer
    // is kept, so the application's table must outlive later posts.
    if (state().initializeResult == 0)
        state().api = static_cast<const TambrixNativeApi*>(apiData);
    return state().initializeResult;
}

void SetEngineMessagePort(int64_t port)
{
    record("SetEngineMessagePort", { tambrix::NativeValue(port) });
    state().port = port;
}

void stopRequestingDevices(void)
{
    record("stopRequestingDevices", {});
}

void requestSensors(void)
{
    record("requestSensors", {});
}

void performHandshake(void)
{
    record("performHandshake", {});
}

void setupDrumKit(const char* json)
{
    // The text is freed while the argument list is being built, so the caller must not touch it
    // after this call returns.
    record("setupDrumKit", { takeText(json) });
}

void setupDrumKitWithDevice(const char* json, const char* deviceAddress)
{
    // A braced list is evaluated left to right, so the record follows the parameter order. Each
    // pointer is freed on its own, so the two must be separate allocations.
    record("setupDrumKitWithDevice", { takeText(json), takeText(deviceAddress) });
}

void sendMidiFile(const uint8_t* file, int32_t fileLength)
{
    // The length is kept beside the bytes because they can disagree: a null buffer with length 10
    // is recorded as null, 10.
    record("sendMidiFile", { takeBytes(file, fileLength), tambrix::NativeValue(fileLength) });
}

void sendMusicFiles(const uint8_t* vocal, int32_t vocalLength, const uint8_t* instrumental, int32_t instrumentalLength, int32_t tutorial)
{
    // Each buffer is followed by its length, so `tutorial` is at index 4.
    record("sendMusicFiles", { takeBytes(vocal, vocalLength), tambrix::NativeValue(vocalLength), takeBytes(instrumental, instrumentalLength), tambrix::NativeValue(instrumentalLength), tambrix::NativeValue(tutorial) });
}

void playSong(void)
{
    record("playSong", {});
}

void pauseSong(void)
{
    record("pauseSong", {});
}

void stopSongWithFadeOut(int32_t length)
{
    record("stopSongWithFadeOut", { tambrix::NativeValue(length) });
}

void startTutorialCrossFade(void)
{
    record("startTutorialCrossFade", {});
}

void stopSong(void)
{
    record("stopSong", {});
}

void sendAssignmentStarted(int32_t note)
{
    record("sendAssignmentStarted", { tambrix::NativeValue(note) });
}

void sendAssignmentStopped(void)
{
    record("sendAssignmentStopped", {});
}

void sendDrumKitAssignment(const char* json)
{
    record("sendDrumKitAssignment", { takeText(json) });
}

void setSongPosition(double seconds)
{
    record("setSongPosition", { tambrix::NativeValue(seconds) });
}

void setSongSection(double start, double duration)
{
    record("setSongSection", { tambrix::NativeValue(start), tambrix::NativeValue(duration) });
}

void setVolume(int32_t kind, double gain)
{
    record("setVolume", { tambrix::NativeValue(kind), tambrix::NativeValue(gain) });
}

void setPlaybackSpeed(double ratio)
{
    record("setPlaybackSpeed", { tambrix::NativeValue(ratio) });
}

void setSensorPlacement(int32_t foot, const char* deviceAddress)
{
    record("setSensorPlacement", { tambrix::NativeValue(foot), takeText(deviceAddress) });
}

void prepareRecording(void)
{
    record("prepareRecording", {});
}

void startRecording(void)
{
    record("startRecording", {});
}

void sendMessage(const uint8_t* bytes, int32_t length)
{
    (void)bytes; // never read, as in the engine
    // Unlike the other buffer functions this one takes no ownership: the buffer is not freed and
    // stays with the caller, and only its length can be checked.
    record("sendMessage", { tambrix::NativeValue(length) });
}

void stopRecording(void)
{
    record("stopRecording", {});
}

void playNote(int32_t note)
{
    record("playNote", { tambrix::NativeValue(note) });
}

void connectToRawBLE(void)
{
    record("connectToRawBLE", {});
}

void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c)
{
    record("setPedalPlayingStyle", { tambrix::NativeValue(heelUp), tambrix::NativeValue(a), tambrix::NativeValue(b), tambrix::NativeValue(c) });
}

void setHaptics(int32_t strength)
{
    record("setHaptics", { tambrix::NativeValue(strength) });
}

void setPedalDrumkitRole(int32_t role, int32_t pedal)
{
    record("setPedalDrumkitRole", { tambrix::NativeValue(role), tambrix::NativeValue(pedal) });
}

void setAlgorithm(int32_t algorithm)
{
    record("setAlgorithm", { tambrix::NativeValue(algorithm) });
}

void setDrumKitPad(int32_t pad, int32_t note1, int32_t note2, int32_t note3, int32_t note4, int32_t leftX, int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY, int32_t rightZ, int32_t radius, int32_t flags, bool enabled)
{
    // Fourteen values in parameter order; tests that compare by position find `radius` at index
    // 11, `flags` at 12 and `enabled` at 13.
    record("setDrumKitPad", { tambrix::NativeValue(pad), tambrix::NativeValue(note1), tambrix::NativeValue(note2), tambrix::NativeValue(note3), tambrix::NativeValue(note4), tambrix::NativeValue(leftX), tambrix::NativeValue(leftY), tambrix::NativeValue(leftZ), tambrix::NativeValue(rightX), tambrix::NativeValue(rightY), tambrix::NativeValue(rightZ), tambrix::NativeValue(radius), tambrix::NativeValue(flags), tambrix::NativeValue(enabled) });
}

void startBluetoothDiscovery(void)
{
    record("startBluetoothDiscovery", {});
}

void stopBluetoothDiscovery(void)
{
    record("stopBluetoothDiscovery", {});
}

void connectToBluetoothSensor(void)
{
    record("connectToBluetoothSensor", {});
}

void connectToWindowsBluetoothSensor(void)
{
    // The Windows variants record names of their own, so a test can tell which of the two was
    // called.
    record("connectToWindowsBluetoothSensor", {});
}

void disconnectToBluetoothSensor(void)
{
    record("disconnectToBluetoothSensor", {});
}

void disconnectToWindowsBluetoothSensor(void)
{
    record("disconnectToWindowsBluetoothSensor", {});
}

void loadInstruments(const char* json)
{
    record("loadInstruments", { takeText(json) });
}

void updateDeviceInformation(void)
{
    record("updateDeviceInformation", {});
}

void sendSessionRequest(const uint8_t* session, uint32_t sessionLength)
{
    // The unsigned length is widened to 64 bits: 3000000000 stays positive, where a 32-bit signed
    // value would turn negative.
    record("sendSessionRequest", { takeBytes(session, static_cast<int64_t>(sessionLength)), tambrix::NativeValue(static_cast<int64_t>(sessionLength)) });
}

void startFota(const uint8_t* image, uint32_t imageLength, int32_t type, int32_t version)
{
    // The length is widened as in sendSessionRequest; `type` and `version` follow at indices 2 and
    // 3.
    record("startFota", { takeBytes(image, static_cast<int64_t>(imageLength)), tambrix::NativeValue(static_cast<int64_t>(imageLength)), tambrix::NativeValue(type), tambrix::NativeValue(version) });
}

void selectAudioSetup(int32_t bufferSize, const char* outputDeviceName)
{
    // A null device name is recorded as null, so it can be told from an empty one.
    record("selectAudioSetup", { tambrix::NativeValue(bufferSize), takeText(outputDeviceName) });
}

void requestAudioSettings(void)
{
    record("requestAudioSettings", {});
}

void applicationMoveToBackground(void)
{
    // Changes no state; a test sees the move only by this call's place among the others.
    record("applicationMoveToBackground", {});
}

void applicationMoveToForeground(void)
{
    record("applicationMoveToForeground", {});
}
} // extern "C"
