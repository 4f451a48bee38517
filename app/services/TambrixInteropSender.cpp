#include "TambrixInteropSender.h"

#include "utils/SettingsStore.h"

#include <QDebug>

#include <coroutine>
#include <cstdlib>
#include <cstring>

using tambrix::EncodableMap;
using tambrix::EncodableValue;
using tambrix::MethodReply;

namespace {

using Text = const char*;
using Bytes = const uint8_t*;

// The native signature each member is bound with: texts are zero-terminated UTF-8, byte buffers a pointer
// and a 32-bit length, flags 32-bit 1 or 0, truth values one byte.
template <InteropSenderItem> struct NativeSignature;
// clang-format off
template <> struct NativeSignature<InteropSenderItem::stopRequestingDevices> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::requestSensors> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::performHandshake> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::setSensorPlacement> { using Type = void (*)(int32_t, Text); };
template <> struct NativeSignature<InteropSenderItem::setupDrumKit> { using Type = void (*)(Text); };
template <> struct NativeSignature<InteropSenderItem::setupDrumKitWithDevice> { using Type = void (*)(Text, Text); };
template <> struct NativeSignature<InteropSenderItem::startBluetoothDiscovery> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::stopBluetoothDiscovery> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::prepareRecording> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::startRecording> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::stopRecording> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::playNote> { using Type = void (*)(int32_t); };
template <> struct NativeSignature<InteropSenderItem::loadInstruments> { using Type = void (*)(Text); };
template <> struct NativeSignature<InteropSenderItem::sendDrumKitAssignment> { using Type = void (*)(Text); };
template <> struct NativeSignature<InteropSenderItem::sendMidiFile> { using Type = void (*)(Bytes, int32_t); };
template <> struct NativeSignature<InteropSenderItem::sendMusicFiles> { using Type = void (*)(Bytes, int32_t, Bytes, int32_t, int32_t); };
template <> struct NativeSignature<InteropSenderItem::playSong> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::pauseSong> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::stopSong> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::setSongPosition> { using Type = void (*)(double); };
template <> struct NativeSignature<InteropSenderItem::setPlaybackSpeed> { using Type = void (*)(double); };
template <> struct NativeSignature<InteropSenderItem::setSongSection> { using Type = void (*)(double, double); };
template <> struct NativeSignature<InteropSenderItem::setVolume> { using Type = void (*)(int32_t, double); };
template <> struct NativeSignature<InteropSenderItem::sendAssignmentStarted> { using Type = void (*)(int32_t); };
template <> struct NativeSignature<InteropSenderItem::sendAssignmentStopped> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::updateDeviceInformation> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::startFota> { using Type = void (*)(Bytes, int32_t, int32_t, int32_t); };
template <> struct NativeSignature<InteropSenderItem::connectToRawBLE> { using Type = void (*)(); };
template <> struct NativeSignature<InteropSenderItem::setPedalPlayingStyle> { using Type = void (*)(bool, int32_t, int32_t, int32_t); };
template <> struct NativeSignature<InteropSenderItem::setHaptics> { using Type = void (*)(int32_t); };
template <> struct NativeSignature<InteropSenderItem::setAlgorithm> { using Type = void (*)(int32_t); };
template <> struct NativeSignature<InteropSenderItem::setPedalDrumkitRole> { using Type = void (*)(int32_t, int32_t); };
template <> struct NativeSignature<InteropSenderItem::setDrumKitPad> { using Type = void (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool); };
template <> struct NativeSignature<InteropSenderItem::selectAudioSetup> { using Type = void (*)(int32_t, Text); };
template <> struct NativeSignature<InteropSenderItem::requestAudioSettings> { using Type = void (*)(); };
// clang-format on

// A heap copy of the text as zero-terminated UTF-8; the engine frees it.
Text nativeText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    auto* copy = static_cast<char*>(std::malloc(static_cast<size_t>(utf8.size()) + 1));
    std::memcpy(copy, utf8.constData(), static_cast<size_t>(utf8.size()) + 1);
    return copy;
}

// A heap copy of the bytes, or null for none; the engine frees it.
Bytes nativeBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return nullptr;
    auto* copy = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(bytes.size())));
    std::memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
    return copy;
}

int32_t nativeLength(const QByteArray& bytes) { return static_cast<int32_t>(bytes.size()); }

int32_t flag(bool value) { return value ? 1 : 0; }

EncodableValue text(const QString& value) { return EncodableValue(value.toStdString()); }

// Resumes the awaiting coroutine with the host's reply, which always arrives after the call returned.
class HostReply
{
public:
    HostReply(tambrix::MethodChannel& methodChannel, std::string methodName, EncodableValue callArguments)
        : channel(methodChannel), method(std::move(methodName)), arguments(std::move(callArguments))
    {
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        channel.invokeMethod(method, std::move(arguments), [this, waiting](MethodReply answer) {
            reply = std::move(answer);
            waiting.resume();
        });
    }
    MethodReply await_resume() { return std::move(reply); }

private:
    tambrix::MethodChannel& channel;
    std::string method;
    EncodableValue arguments;
    MethodReply reply;
};

} // namespace

TambrixInteropSender::TambrixInteropSender(tambrix::BinaryMessenger& messenger) : channel(messenger, channelName) {}

void TambrixInteropSender::initializeLookupFunctions(const SymbolLookup& lookup)
{
    for (const auto item : allInteropSenderItems())
    {
        if (boundFunctions.count(item) != 0)
            continue;
        void* function = lookup ? lookup(interopSenderItemName(item)) : nullptr;
        if (function == nullptr)
        {
            qWarning("The engine does not export %s; its calls do nothing", interopSenderItemName(item));
            continue;
        }
        boundFunctions.emplace(item, function);
    }
}

template <InteropSenderItem Item> auto TambrixInteropSender::bound() const
{
    using Function = typename NativeSignature<Item>::Type;
    const auto it = boundFunctions.find(Item);
    return it == boundFunctions.end() ? Function { nullptr } : reinterpret_cast<Function>(it->second);
}

bool TambrixInteropSender::holdUntilSetUp(std::function<void()> repeat)
{
    if (isInitialized)
        return false;
    pendingCalls.push_back(std::move(repeat));
    return true;
}

void TambrixInteropSender::setupCompleted()
{
    if (isInitialized)
        return;
    isInitialized = true;
    while (!pendingCalls.empty())
    {
        auto call = std::move(pendingCalls.front());
        pendingCalls.pop_front();
        call();
    }
}

QCoro::Task<> TambrixInteropSender::setupLibrary(SettingsStore& settings, InstrumentListSource instrumentList)
{
    if (settings.getBool("didConnectToDevices").value_or(false))
        requestSensors();
    if (!instrumentList)
    {
        qWarning("No instrument list to load into the engine");
        co_return;
    }
    const QString instruments = co_await instrumentList();
    loadInstruments(instruments);
}

void TambrixInteropSender::requestSensors()
{
    if (holdUntilSetUp([this] { requestSensors(); }))
        return;
    if (auto function = bound<InteropSenderItem::requestSensors>())
        function();
}

void TambrixInteropSender::performHandshake()
{
    if (holdUntilSetUp([this] { performHandshake(); }))
        return;
    if (auto function = bound<InteropSenderItem::performHandshake>())
        function();
}

void TambrixInteropSender::setSensorPlacement(bool foot, const QString& deviceAddress)
{
    if (holdUntilSetUp([=, this] { setSensorPlacement(foot, deviceAddress); }))
        return;
    if (auto function = bound<InteropSenderItem::setSensorPlacement>())
        function(flag(foot), nativeText(deviceAddress));
}

void TambrixInteropSender::setupDrumKit(const QString& json)
{
    if (holdUntilSetUp([=, this] { setupDrumKit(json); }))
        return;
    if (auto function = bound<InteropSenderItem::setupDrumKit>())
        function(nativeText(json));
}

void TambrixInteropSender::setupDrumKitWithDevice(const QString& json, const QString& deviceAddress)
{
    if (holdUntilSetUp([=, this] { setupDrumKitWithDevice(json, deviceAddress); }))
        return;
    if (auto function = bound<InteropSenderItem::setupDrumKitWithDevice>())
        function(nativeText(json), nativeText(deviceAddress));
}

void TambrixInteropSender::startBluetoothDiscovery()
{
    if (holdUntilSetUp([this] { startBluetoothDiscovery(); }))
        return;
    if (auto function = bound<InteropSenderItem::startBluetoothDiscovery>())
        function();
}

void TambrixInteropSender::stopBluetoothDiscovery()
{
    if (holdUntilSetUp([this] { stopBluetoothDiscovery(); }))
        return;
    if (auto function = bound<InteropSenderItem::stopBluetoothDiscovery>())
        function();
}

void TambrixInteropSender::prepareRecording()
{
    if (holdUntilSetUp([this] { prepareRecording(); }))
        return;
    if (auto function = bound<InteropSenderItem::prepareRecording>())
        function();
}

void TambrixInteropSender::startRecording()
{
    if (holdUntilSetUp([this] { startRecording(); }))
        return;
    if (auto function = bound<InteropSenderItem::startRecording>())
        function();
}

void TambrixInteropSender::stopRecording()
{
    if (holdUntilSetUp([this] { stopRecording(); }))
        return;
    if (auto function = bound<InteropSenderItem::stopRecording>())
        function();
}

void TambrixInteropSender::playNote(int note)
{
    if (holdUntilSetUp([=, this] { playNote(note); }))
        return;
    if (auto function = bound<InteropSenderItem::playNote>())
        function(note);
}

void TambrixInteropSender::loadInstruments(const QString& json)
{
    if (holdUntilSetUp([=, this] { loadInstruments(json); }))
        return;
    if (auto function = bound<InteropSenderItem::loadInstruments>())
        function(nativeText(json));
}

void TambrixInteropSender::sendDrumKitAssignment(const QString& json)
{
    if (holdUntilSetUp([=, this] { sendDrumKitAssignment(json); }))
        return;
    if (auto function = bound<InteropSenderItem::sendDrumKitAssignment>())
        function(nativeText(json));
}

// A held call keeps its own (shared, unchangeable) copy of the bytes; the native copy is made only when
// the call goes out, so no copy is ever left without an owner.
void TambrixInteropSender::sendMidiFile(const QByteArray& file)
{
    if (holdUntilSetUp([=, this] { sendMidiFile(file); }))
        return;
    if (auto function = bound<InteropSenderItem::sendMidiFile>())
        function(nativeBytes(file), nativeLength(file));
}

void TambrixInteropSender::sendMusicFiles(const std::optional<QByteArray>& vocal, const QByteArray& instrumental,
                                          bool tutorial)
{
    if (holdUntilSetUp([=, this] { sendMusicFiles(vocal, instrumental, tutorial); }))
        return;
    if (auto function = bound<InteropSenderItem::sendMusicFiles>())
    {
        const QByteArray vocalTrack = vocal.value_or(QByteArray());
        function(nativeBytes(vocalTrack), nativeLength(vocalTrack), nativeBytes(instrumental),
                 nativeLength(instrumental), flag(tutorial));
    }
}

void TambrixInteropSender::playSong()
{
    if (holdUntilSetUp([this] { playSong(); }))
        return;
    if (auto function = bound<InteropSenderItem::playSong>())
        function();
}

void TambrixInteropSender::pauseSong()
{
    if (holdUntilSetUp([this] { pauseSong(); }))
        return;
    if (auto function = bound<InteropSenderItem::pauseSong>())
        function();
}

void TambrixInteropSender::stopSong()
{
    if (holdUntilSetUp([this] { stopSong(); }))
        return;
    if (auto function = bound<InteropSenderItem::stopSong>())
        function();
}

void TambrixInteropSender::setSongPosition(double seconds)
{
    if (holdUntilSetUp([=, this] { setSongPosition(seconds); }))
        return;
    if (auto function = bound<InteropSenderItem::setSongPosition>())
        function(seconds);
}

void TambrixInteropSender::setPlaybackSpeed(double ratio)
{
    if (holdUntilSetUp([=, this] { setPlaybackSpeed(ratio); }))
        return;
    if (auto function = bound<InteropSenderItem::setPlaybackSpeed>())
        function(ratio);
}

void TambrixInteropSender::setSongSection(double start, double duration)
{
    if (holdUntilSetUp([=, this] { setSongSection(start, duration); }))
        return;
    if (auto function = bound<InteropSenderItem::setSongSection>())
        function(start, duration);
}

void TambrixInteropSender::setVolume(int channelNumber, double volume)
{
    if (holdUntilSetUp([=, this] { setVolume(channelNumber, volume); }))
        return;
    if (auto function = bound<InteropSenderItem::setVolume>())
        function(channelNumber, volume);
}

void TambrixInteropSender::sendAssignmentStarted(int note)
{
    if (holdUntilSetUp([=, this] { sendAssignmentStarted(note); }))
        return;
    if (auto function = bound<InteropSenderItem::sendAssignmentStarted>())
        function(note);
}

void TambrixInteropSender::sendAssignmentStopped()
{
    if (holdUntilSetUp([this] { sendAssignmentStopped(); }))
        return;
    if (auto function = bound<InteropSenderItem::sendAssignmentStopped>())
        function();
}

void TambrixInteropSender::updateDeviceInformation()
{
    if (holdUntilSetUp([this] { updateDeviceInformation(); }))
        return;
    if (auto function = bound<InteropSenderItem::updateDeviceInformation>())
        function();
}

void TambrixInteropSender::startFota(const QByteArray& image, int firmwareType, int version)
{
    if (holdUntilSetUp([=, this] { startFota(image, firmwareType, version); }))
        return;
    if (auto function = bound<InteropSenderItem::startFota>())
        function(nativeBytes(image), nativeLength(image), firmwareType, version);
}

void TambrixInteropSender::connectToRawBLE()
{
    if (holdUntilSetUp([this] { connectToRawBLE(); }))
        return;
    if (auto function = bound<InteropSenderItem::connectToRawBLE>())
        function();
}

void TambrixInteropSender::setPedalPlayingStyle(bool heelUp, int a, int b, int c)
{
    if (holdUntilSetUp([=, this] { setPedalPlayingStyle(heelUp, a, b, c); }))
        return;
    if (auto function = bound<InteropSenderItem::setPedalPlayingStyle>())
        function(heelUp, a, b, c);
}

void TambrixInteropSender::setHaptics(int strength)
{
    if (holdUntilSetUp([=, this] { setHaptics(strength); }))
        return;
    if (auto function = bound<InteropSenderItem::setHaptics>())
        function(strength);
}

void TambrixInteropSender::setAlgorithm(int algorithm)
{
    if (holdUntilSetUp([=, this] { setAlgorithm(algorithm); }))
        return;
    if (auto function = bound<InteropSenderItem::setAlgorithm>())
        function(algorithm);
}

void TambrixInteropSender::setPedalDrumkitRole(int role, int pedal)
{
    if (holdUntilSetUp([=, this] { setPedalDrumkitRole(role, pedal); }))
        return;
    if (auto function = bound<InteropSenderItem::setPedalDrumkitRole>())
        function(role, pedal);
}

void TambrixInteropSender::setDrumKitPad(const std::array<int, 13>& zone, bool enabled)
{
    if (holdUntilSetUp([=, this] { setDrumKitPad(zone, enabled); }))
        return;
    if (auto function = bound<InteropSenderItem::setDrumKitPad>())
        function(zone[0], zone[1], zone[2], zone[3], zone[4], zone[5], zone[6], zone[7], zone[8], zone[9], zone[10],
                 zone[11], zone[12], enabled);
}

void TambrixInteropSender::selectAudioSetup(int bufferSize, const QString& outputDeviceName)
{
    if (holdUntilSetUp([=, this] { selectAudioSetup(bufferSize, outputDeviceName); }))
        return;
    if (auto function = bound<InteropSenderItem::selectAudioSetup>())
        function(bufferSize, nativeText(outputDeviceName));
}

void TambrixInteropSender::requestAudioSettings()
{
    if (holdUntilSetUp([this] { requestAudioSettings(); }))
        return;
    if (auto function = bound<InteropSenderItem::requestAudioSettings>())
        function();
}

QCoro::Task<MethodReply> TambrixInteropSender::invokeHost(std::string method, EncodableValue arguments)
{
    // A named awaiter: a temporary one in the co_await expression is destroyed twice by this compiler.
    HostReply reply(channel, std::move(method), std::move(arguments));
    co_return co_await reply;
}

QCoro::Task<MethodReply> TambrixInteropSender::startPracticeMode() { return invokeHost("startPracticeMode"); }

QCoro::Task<MethodReply> TambrixInteropSender::startPerformanceMode() { return invokeHost("startPerformanceMode"); }

QCoro::Task<MethodReply> TambrixInteropSender::pausedSong() { return invokeHost("pausedSong"); }

QCoro::Task<MethodReply> TambrixInteropSender::resumedSong() { return invokeHost("resumedSong"); }

QCoro::Task<MethodReply> TambrixInteropSender::stopPlayingSong() { return invokeHost("stopPlayingSong"); }

QCoro::Task<MethodReply> TambrixInteropSender::openMacMidiWindow() { return invokeHost("openMacMidiWindow"); }

QCoro::Task<MethodReply> TambrixInteropSender::toggleFingerDrummingOnPlatform(bool enabled)
{
    return invokeHost("toggleFingerDrumming", EncodableMap { { EncodableValue("enabled"), EncodableValue(enabled) } });
}

QCoro::Task<MethodReply> TambrixInteropSender::downloadBinaryFileOnPlatform(const QString& url,
                                                                           const QString& headersJson)
{
    return invokeHost("downloadBinaryFileOnPlatform",
                      EncodableMap { { EncodableValue("url"), text(url) }, { EncodableValue("headers"), text(headersJson) } });
}

void TambrixInteropSender::recordingStopped(const QString& audioUrl, const QString& videoUrl, int orientation)
{
    const EncodableMap arguments { { EncodableValue("audioUrl"), text(audioUrl) },
                                   { EncodableValue("videoUrl"), text(videoUrl) },
                                   { EncodableValue("orientation"), EncodableValue(int32_t { orientation }) } };
    channel.invokeMethod("recordingStopped", arguments, [](MethodReply reply) {
        if (reply.kind == MethodReply::Kind::Error)
            qWarning("recordingStopped: the host answered with the error %s", reply.errorCode.c_str());
    });
}

QCoro::Task<MethodReply> TambrixInteropSender::saveFile(const QString& path)
{
    return invokeHost("saveVideo", EncodableMap { { EncodableValue("path"), text(path) } });
}

QCoro::Task<MethodReply> TambrixInteropSender::requestAndroidPermissions()
{
    return invokeHost("requestAndroidPermissions");
}

QCoro::Task<MethodReply> TambrixInteropSender::openAndroidSettingsScreen()
{
    return invokeHost("openAndroidSettingsScreen");
}

QCoro::Task<bool> TambrixInteropSender::isBluetoothPermissionGranted() { co_return true; }
