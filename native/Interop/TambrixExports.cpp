/*
 * Turns the plain C calls of the application into work for the engine's message thread, each
 * ending in one method of UserActionHandler. Exports that take text or buffers keep one order:
 * check that the engine is ready, check the arguments, move the memory into an owning object, then
 * post. If a check fails, `release` frees everything that was passed in. Posted lambdas run after
 * the export has returned, so they capture by value and never refer to its parameters.
 */
#include "TambrixExports.h"

#include "EngineBridge.h"

#include <QtGlobal>

#include <cstdlib>
#include <memory>

namespace {

// Only an early way out that saves copying. The engine may still go away between this test and
// `post`; the work is then dropped, and its captures free what they own.
bool engineReady() { return EngineBridge::instance().isSetUp(); }

// Drops the work while the engine is not built.
template <typename Work> void post(Work work) { EngineBridge::instance().post(std::move(work)); }

// Bad arguments are refused at the export, before anything reads them.
bool acceptText(const char* exportName, const char* text)
{
    if (text != nullptr)
        return true;
    qWarning("%s: refused a null text", exportName);
    return false;
}

// The 64-bit length holds both the signed and the unsigned 32-bit lengths of the exports
// unchanged: -1 stays negative and is refused, while an unsigned 3000000000 stays positive.
bool acceptBuffer(const char* exportName, const uint8_t* data, int64_t length)
{
    // Must be ruled out before takeBuffer casts the length to size_t, where -1 would become the
    // largest possible size.
    if (length < 0)
    {
        qWarning("%s: refused a negative length (%lld)", exportName, static_cast<long long>(length));
        return false;
    }
    // Null with length 0 passes as an empty buffer; null with length 4 is refused, because there
    // is nothing to read.
    if (data == nullptr && length > 0)
    {
        qWarning("%s: refused a null buffer of length %lld", exportName, static_cast<long long>(length));
        return false;
    }
    return true;
}

// Copies the application's text into an engine text and frees it at the call, so that posted work owns only
// the copy (work the message loop drops frees it too).
juce::String takeText(const char* text)
{
    // Reads up to the terminating zero, so the text must have one. The copy has to be complete
    // before the next line frees the source.
    auto copy = juce::String::fromUTF8(text);
    std::free(const_cast<char*>(text));
    return copy;
}

// The posted work owns a buffer from the call on: work the message loop never runs (it is dropped while the
// engine is torn down, or at exit) frees it all the same. Shared, because posted work is copyable.
std::shared_ptr<EngineBuffer> takeBuffer(const uint8_t* data, int64_t length)
{
    // Call this only after acceptBuffer has agreed, since the cast relies on a length that is not
    // negative.
    return std::make_shared<EngineBuffer>(data, static_cast<size_t>(length));
}

// A lost or refused call still owns what it was handed; nothing will ever read it.
template <typename... Pointers> void release(const Pointers*... pointers)
{
    (std::free(const_cast<Pointers*>(pointers)), ...);
}

} // namespace

extern "C" {

// Goes straight to the bridge and returns its result: `post` drops work until the engine is built,
// so a set-up call could not pass through it.
intptr_t InitializeEngineApi(void* apiData) { return EngineBridge::instance().initializeApi(apiData); }

void SetEngineMessagePort(int64_t port) { EngineBridge::instance().setMessagePort(port); }

void stopRequestingDevices(void)
{
    post([](UserActionHandler& engine) { engine.stopRequestingDevices(); });
}

void requestSensors(void)
{
    post([](UserActionHandler& engine) { engine.requestSensors(); });
}

void performHandshake(void)
{
    post([](UserActionHandler& engine) { engine.performHandshake(); });
}

void setupDrumKit(const char* json)
{
    // The readiness test comes first, so a null text is logged only while the engine is ready.
    // `release` returns nothing, which lets one statement free and leave; freeing a null pointer
    // does nothing.
    if (!engineReady() || !acceptText(__func__, json))
        return release(json);
    post([kit = takeText(json)](UserActionHandler& engine) { engine.setupDrumKit(kit); });
}

void setupDrumKitWithDevice(const char* json, const char* deviceAddress)
{
    // One bad argument refuses the whole call, and both pointers are freed: with a good json and a
    // null address, the json is still released here.
    if (!engineReady() || !acceptText(__func__, json) || !acceptText(__func__, deviceAddress))
        return release(json, deviceAddress);
    // The captures are initialised here on the calling thread, not when the work runs, so both
    // source texts are already freed when the export returns.
    post([kit = takeText(json), address = takeText(deviceAddress)](UserActionHandler& engine) {
        engine.setupDrumKit(kit, address);
    });
}

void sendMidiFile(const uint8_t* file, int32_t length)
{
    if (!engineReady() || !acceptBuffer(__func__, file, length))
        return release(file);
    // The lambda's captures are const, but the buffer behind the shared pointer is not, so it can
    // be moved from without a copy. The move empties it, so the work can deliver the data only
    // once.
    post([midi = takeBuffer(file, length)](UserActionHandler& engine) { engine.loadMidiFile(std::move(*midi)); });
}

void sendMusicFiles(const uint8_t* vocal, int32_t vocalLength, const uint8_t* instrumental,
                    int32_t instrumentalLength, int32_t tutorial)
{
    // Both tracks are accepted or neither: a negative instrumental length also frees a valid vocal
    // buffer, and the song loaded before stays as it was.
    if (!engineReady() || !acceptBuffer(__func__, vocal, vocalLength)
        || !acceptBuffer(__func__, instrumental, instrumentalLength))
        return release(vocal, instrumental);
    post([vocals = takeBuffer(vocal, vocalLength), instrumentals = takeBuffer(instrumental, instrumentalLength),
          tutorial](UserActionHandler& engine) {
        // Only exactly 1 means tutorial; 0, 2 or -1 all count as false.
        engine.loadMusicFiles(std::move(*vocals), std::move(*instrumentals), tutorial == 1);
    });
}

void playSong(void)
{
    post([](UserActionHandler& engine) { engine.playSong(); });
}

void pauseSong(void)
{
    post([](UserActionHandler& engine) { engine.pauseSong(); });
}

void stopSongWithFadeOut(int32_t length)
{
    post([length](UserActionHandler& engine) { engine.stopSongWithFadeOut(length); });
}

void startTutorialCrossFade(void)
{
    post([](UserActionHandler& engine) { engine.startTutorialCrossFade(); });
}

void stopSong(void)
{
    post([](UserActionHandler& engine) { engine.stopSong(); });
}

void sendAssignmentStarted(int32_t note)
{
    post([note](UserActionHandler& engine) { engine.sendAssignmentStarted(note); });
}

void sendAssignmentStopped(void)
{
    post([](UserActionHandler& engine) { engine.sendAssignmentStopped(); });
}

void sendDrumKitAssignment(const char* json)
{
    if (!engineReady() || !acceptText(__func__, json))
        return release(json);
    post([assignment = takeText(json)](UserActionHandler& engine) { engine.sendDrumKitAssignment(assignment); });
}

void setSongPosition(double seconds)
{
    post([seconds](UserActionHandler& engine) { engine.setSongPosition(seconds); });
}

void setSongSection(double start, double duration)
{
    post([start, duration](UserActionHandler& engine) { engine.setSongSection(start, duration); });
}

void setVolume(int32_t kind, double gain)
{
    // The kind is not checked here; the handler knows 0 to 4 and ignores the rest.
    post([kind, gain](UserActionHandler& engine) { engine.setVolume(kind, gain); });
}

void setPlaybackSpeed(double ratio)
{
    post([ratio](UserActionHandler& engine) { engine.setPlaybackSpeed(ratio); });
}

void setSensorPlacement(int32_t foot, const char* deviceAddress)
{
    if (!engineReady() || !acceptText(__func__, deviceAddress))
        return release(deviceAddress);
    post([foot, address = takeText(deviceAddress)](UserActionHandler& engine) {
        // As with the tutorial flag, only 1 selects the foot; any other number gives false.
        engine.setSensorPlacement(foot == 1, address);
    });
}

void prepareRecording(void)
{
    post([](UserActionHandler& engine) { engine.prepareRecording(); });
}

void startRecording(void)
{
    post([](UserActionHandler& engine) { engine.startRecording(); });
}

void sendMessage(const uint8_t* bytes, int32_t length)
{
    // The bytes are never read, so any pointer and length will do.
    post([bytes, length](UserActionHandler& engine) { engine.sendMessage(bytes, length); });
}

void stopRecording(void)
{
    post([](UserActionHandler& engine) { engine.stopRecording(); });
}

void playNote(int32_t note)
{
    // A pad's sound goes to the synthesiser before this call returns: a turn of the event loop later it
    // could miss the audio block that begins meanwhile.
    EngineBridge::instance().runOnMessageThread([note](UserActionHandler& engine) { engine.playNote(note); });
}

void connectToRawBLE(void)
{
    post([](UserActionHandler& engine) { engine.connectToRawBLE(); });
}

void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c)
{
    post([=](UserActionHandler& engine) { engine.setPedalPlayingStyle(heelUp, a, b, c); });
}

void setHaptics(int32_t strength)
{
    post([strength](UserActionHandler& engine) { engine.setHaptics(strength); });
}

void setPedalDrumkitRole(int32_t role, int32_t pedal)
{
    post([role, pedal](UserActionHandler& engine) { engine.setPedalDrumkitRole(role, pedal); });
}

void setAlgorithm(int32_t algorithm)
{
    post([algorithm](UserActionHandler& engine) { engine.setAlgorithm(algorithm); });
}

void setDrumKitPad(int32_t pad, int32_t note1, int32_t note2, int32_t note3, int32_t note4, int32_t leftX,
                   int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY, int32_t rightZ, int32_t radius,
                   int32_t flags, bool enabled)
{
    // Nothing was handed over, so there is nothing to free. Leaving here just avoids building a
    // zone that would be dropped.
    if (!engineReady())
        return;
    // The inner braces take the thirteen integers by position and `enabled` follows outside them.
    // Since the integers share one type, swapping two would still compile, so keep this order in
    // step with PadZone.
    const EngineDeviceHandler::PadZone zone {
        { pad, note1, note2, note3, note4, leftX, leftY, leftZ, rightX, rightY, rightZ, radius, flags }, enabled
    };
    post([zone](UserActionHandler& engine) { engine.setDrumKitPad(zone); });
}

// Bluetooth discovery and sensor connection go through the MIDI devices on this platform: these stay
// empty and return at once in any state.
void startBluetoothDiscovery(void) {}
void stopBluetoothDiscovery(void) {}
void connectToBluetoothSensor(void) {}
void connectToWindowsBluetoothSensor(void) {}
void disconnectToBluetoothSensor(void) {}
void disconnectToWindowsBluetoothSensor(void) {}

void loadInstruments(const char* json)
{
    if (!engineReady() || !acceptText(__func__, json))
        return release(json);
    post([instruments = takeText(json)](UserActionHandler& engine) { engine.loadInstruments(instruments); });
}

void updateDeviceInformation(void)
{
    post([](UserActionHandler& engine) { engine.updateDeviceInformation(); });
}

void sendSessionRequest(const uint8_t* session, uint32_t length)
{
    // An unsigned length is never negative once widened, so the one refusal possible here is a
    // null pointer with a length above 0.
    if (!engineReady() || !acceptBuffer(__func__, session, length))
        return release(session);
    post([data = takeBuffer(session, length)](UserActionHandler& engine) {
        engine.sendSessionRequest(std::move(*data));
    });
}

void startFota(const uint8_t* image, uint32_t length, int32_t type, int32_t version)
{
    if (!engineReady() || !acceptBuffer(__func__, image, length))
        return release(image);
    post([firmware = takeBuffer(image, length), type, version](UserActionHandler& engine) {
        engine.startFota(std::move(*firmware), type, version);
    });
}

void selectAudioSetup(int32_t bufferSize, const char* outputDeviceName)
{
    // Only null is refused: an empty device name is a valid text and is passed on to the audio
    // setup.
    if (!engineReady() || !acceptText(__func__, outputDeviceName))
        return release(outputDeviceName);
    post([bufferSize, device = takeText(outputDeviceName)](UserActionHandler& engine) {
        engine.selectAudioSetup(bufferSize, device);
    });
}

void requestAudioSettings(void)
{
    // The answer does not come back from this call. The handler sends the lists of devices and
    // buffer sizes through its sender, and sends nothing while no audio device is open.
    post([](UserActionHandler& engine) { engine.requestAudioSettings(); });
}

void applicationMoveToBackground(void)
{
    // Whether audio closes or keeps going is decided when the work runs, from the instruments
    // connected at that moment, not from those connected at the call.
    post([](UserActionHandler& engine) { engine.applicationMoveToBackground(); });
}

void applicationMoveToForeground(void)
{
    post([](UserActionHandler& engine) { engine.applicationMoveToForeground(); });
}

} // extern "C"
