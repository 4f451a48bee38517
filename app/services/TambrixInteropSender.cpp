/*
 * Turns typed calls of the application into native function calls of the engine and named method
 * calls to the host. An engine operation passes its enumerator and values to callEngine, which
 * looks up the bound address, converts the values with the nativeArguments overloads and calls
 * through the signature given in NativeSignature. Exports have to be bound before setupCompleted
 * runs, because the held calls it replays look up their function at that moment and are dropped if
 * there is none. Host operations skip that gate: invokeHost suspends a coroutine on HostReply
 * until the answer comes.
 */
#include "TambrixInteropSender.h"

#include "utils/SettingsStore.h"

#include <QDebug>

#include <coroutine>
#include <cstdlib>
#include <cstring>
#include <tuple>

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
// The first parameter is a truth value passed as a 32-bit integer, so the caller wraps it in Flag.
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
// Two pointer and length pairs followed by a flag: three application values become five native
// parameters.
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
// The first parameter is a real one-byte bool here, unlike the integer flag of setSensorPlacement.
template <> struct NativeSignature<InteropSenderItem::setPedalPlayingStyle> { using Type = void (*)(bool, int32_t, int32_t, int32_t); };
template <> struct NativeSignature<InteropSenderItem::setHaptics> { using Type = void (*)(int32_t); };
template <> struct NativeSignature<InteropSenderItem::setAlgorithm> { using Type = void (*)(int32_t); };
template <> struct NativeSignature<InteropSenderItem::setPedalDrumkitRole> { using Type = void (*)(int32_t, int32_t); };
// Thirteen integers and a bool, filled from one array and one truth value. The array's length has
// to stay equal to the number of integers here, or the call no longer compiles.
template <> struct NativeSignature<InteropSenderItem::setDrumKitPad> { using Type = void (*)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, bool); };
template <> struct NativeSignature<InteropSenderItem::selectAudioSetup> { using Type = void (*)(int32_t, Text); };
template <> struct NativeSignature<InteropSenderItem::requestAudioSettings> { using Type = void (*)(); };
// clang-format on

// A 32-bit 1 or 0, where the engine takes a truth value as an integer.
struct Flag
{
    bool value;
};

// Each value of the application in its native form: texts as a heap copy of their zero-terminated UTF-8,
// bytes as a heap copy (null for none) and its 32-bit length. The engine frees both copies.
std::tuple<int32_t> nativeArguments(int value) { return { value }; }
std::tuple<double> nativeArguments(double value) { return { value }; }
// For parameters declared bool. A truth value declared int32_t in the signature goes through Flag
// instead.
std::tuple<bool> nativeArguments(bool value) { return { value }; }
std::tuple<int32_t> nativeArguments(Flag flag) { return { flag.value ? 1 : 0 }; }

std::tuple<Text> nativeArguments(const QString& text)
{
    // Keeps the UTF-8 form alive until it is copied; the size counts bytes, which can exceed the
    // number of characters.
    const QByteArray utf8 = text.toUtf8();
    auto* copy = static_cast<char*>(std::malloc(static_cast<size_t>(utf8.size()) + 1));
    // The extra byte is the terminating zero that QByteArray keeps behind its data. "kit" has size
    // 3, so 4 bytes are copied; an empty text still yields a one-byte copy holding just the zero.
    std::memcpy(copy, utf8.constData(), static_cast<size_t>(utf8.size()) + 1);
    return { copy };
}

// One value fills two native parameters, so a signature has to place the length directly after its
// pointer.
std::tuple<Bytes, int32_t> nativeArguments(const QByteArray& bytes)
{
    // malloc(0) may return either null or a unique pointer; answering here gives empty input one
    // fixed form, null and 0.
    if (bytes.isEmpty())
        return { nullptr, 0 };
    auto* copy = static_cast<uint8_t*>(std::malloc(static_cast<size_t>(bytes.size())));
    std::memcpy(copy, bytes.constData(), static_cast<size_t>(bytes.size()));
    return { copy, static_cast<int32_t>(bytes.size()) };
}

// Spreads an array into one native parameter per element, in index order, so the position in the
// array decides which parameter a number reaches.
template <size_t N> auto nativeArguments(const std::array<int, N>& values)
{
    return std::apply([](auto... value) { return std::make_tuple(static_cast<int32_t>(value)...); }, values);
}

// Method-channel texts are UTF-8 strings owned by the value itself, so no malloc copy is involved
// here.
EncodableValue text(const QString& value) { return EncodableValue(value.toStdString()); }

// Resumes the awaiting coroutine with the host's reply, which always arrives after the call returned.
class HostReply
{
public:
    // Good for a single co_await: the arguments are moved out when the call is sent and the reply
    // when it is read.
    HostReply(tambrix::MethodChannel& methodChannel, std::string methodName, EncodableValue callArguments)
        : channel(methodChannel), method(std::move(methodName)), arguments(std::move(callArguments))
    {
    }

    // Always suspends, because the request is not sent until await_suspend runs.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting)
    {
        // The callback writes into this object, so the awaiter has to stay alive until the reply
        // comes. In invokeHost it is a local of the suspended coroutine and lives in its frame.
        channel.invokeMethod(method, std::move(arguments), [this, waiting](MethodReply answer) {
            // Stored before the resume, since await_resume reads it at once.
            reply = std::move(answer);
            // Resuming can run the coroutine to its end and destroy this object, so nothing after
            // this line may touch a member.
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

// The channel is ready from construction, so host calls need neither the bound exports nor the
// engine's setup.
TambrixInteropSender::TambrixInteropSender(tambrix::BinaryMessenger& messenger) : channel(messenger, channelName) {}

void TambrixInteropSender::initializeLookupFunctions(const SymbolLookup& lookup)
{
    for (const auto item : allInteropSenderItems())
    {
        // A repeated call keeps the existing bindings and tries just the members that are still
        // missing.
        if (boundFunctions.count(item) != 0)
            continue;
        // An empty lookup counts as finding nothing; calling an empty std::function would throw.
        void* function = lookup ? lookup(interopSenderItemName(item)) : nullptr;
        if (function == nullptr)
        {
            qWarning("The engine does not export %s; its calls do nothing", interopSenderItemName(item));
            // Nothing is stored for a missing export, so isBound answers false and bound returns
            // null for it.
            continue;
        }
        boundFunctions.emplace(item, function);
    }
}

// Gives the stored address its callable type, or a null pointer of that type when the member is
// unbound. The cast accepts any address, so the NativeSignature entry has to match the engine's
// export parameter by parameter.
template <InteropSenderItem Item> auto TambrixInteropSender::bound() const
{
    using Function = typename NativeSignature<Item>::Type;
    const auto it = boundFunctions.find(Item);
    return it == boundFunctions.end() ? Function { nullptr } : reinterpret_cast<Function>(it->second);
}

// Values arrive by reference, but a held call captures copies, so a caller's temporaries may die
// before the replay. Whether the export exists is checked when the call really runs, not when it
// is queued.
template <InteropSenderItem Item, typename... Args> void TambrixInteropSender::callEngine(const Args&... args)
{
    if (!isInitialized)
    {
        // The held call keeps the application's values: texts are converted and bytes copied only when it
        // runs, so no native copy is ever left without an owner.
        pendingCalls.push_back([this, args...] { callEngine<Item>(args...); });
        return;
    }
    // Conversion happens inside this branch, so an unbound member allocates no copies that nobody
    // would free. The tuples are joined in argument order: a QByteArray and two ints give four
    // native arguments.
    if (auto function = bound<Item>())
        std::apply(function, std::tuple_cat(nativeArguments(args)...));
}

void TambrixInteropSender::setupCompleted()
{
    // A repeated report changes nothing.
    if (isInitialized)
        return;
    // Set before the replay, because each held call goes through callEngine again. With the flag
    // still false it would queue itself anew and the loop would never end.
    isInitialized = true;
    while (!pendingCalls.empty())
    {
        // Taken out of the queue before it runs, so the queue no longer holds the call while it
        // executes.
        auto call = std::move(pendingCalls.front());
        pendingCalls.pop_front();
        call();
    }
}

// The settings are read before the first suspension, while the list source is taken by value so
// that it stays alive in the coroutine frame during the wait.
QCoro::Task<> TambrixInteropSender::setupLibrary(SettingsStore& settings, InstrumentListSource instrumentList)
{
    // A setting that was never stored counts as false, so no sensors are requested.
    if (settings.getBool("didConnectToDevices").value_or(false))
        requestSensors();
    if (!instrumentList)
    {
        qWarning("No instrument list to load into the engine");
        co_return;
    }
    // Taken before the wait, because the sender can be destroyed while the list is loading. The
    // check afterwards then skips loadInstruments, which would use a dead object.
    const LifeGuard::Watch alive = life.watch();
    const QString instruments = co_await instrumentList();
    if (alive)
        loadInstruments(instruments);
}

using Item = InteropSenderItem;

void TambrixInteropSender::requestSensors() { callEngine<Item::requestSensors>(); }
void TambrixInteropSender::performHandshake() { callEngine<Item::performHandshake>(); }

void TambrixInteropSender::setSensorPlacement(bool foot, const QString& deviceAddress)
{
    callEngine<Item::setSensorPlacement>(Flag { foot }, deviceAddress);
}

void TambrixInteropSender::setupDrumKit(const QString& json) { callEngine<Item::setupDrumKit>(json); }

void TambrixInteropSender::setupDrumKitWithDevice(const QString& json, const QString& deviceAddress)
{
    callEngine<Item::setupDrumKitWithDevice>(json, deviceAddress);
}

void TambrixInteropSender::startBluetoothDiscovery() { callEngine<Item::startBluetoothDiscovery>(); }
void TambrixInteropSender::stopBluetoothDiscovery() { callEngine<Item::stopBluetoothDiscovery>(); }
void TambrixInteropSender::prepareRecording() { callEngine<Item::prepareRecording>(); }
void TambrixInteropSender::startRecording() { callEngine<Item::startRecording>(); }
void TambrixInteropSender::stopRecording() { callEngine<Item::stopRecording>(); }
void TambrixInteropSender::playNote(int note) { callEngine<Item::playNote>(note); }
void TambrixInteropSender::loadInstruments(const QString& json) { callEngine<Item::loadInstruments>(json); }
void TambrixInteropSender::sendDrumKitAssignment(const QString& json) { callEngine<Item::sendDrumKitAssignment>(json); }
void TambrixInteropSender::sendMidiFile(const QByteArray& file) { callEngine<Item::sendMidiFile>(file); }

void TambrixInteropSender::sendMusicFiles(const std::optional<QByteArray>& vocal, const QByteArray& instrumental,
                                          bool tutorial)
{
    // A missing track and an empty one look the same to the engine. With no vocal, 1000
    // instrumental bytes and tutorial true, it receives null, 0, pointer, 1000, 1.
    callEngine<Item::sendMusicFiles>(vocal.value_or(QByteArray()), instrumental, Flag { tutorial });
}

void TambrixInteropSender::playSong() { callEngine<Item::playSong>(); }
void TambrixInteropSender::pauseSong() { callEngine<Item::pauseSong>(); }
void TambrixInteropSender::stopSong() { callEngine<Item::stopSong>(); }
void TambrixInteropSender::setSongPosition(double seconds) { callEngine<Item::setSongPosition>(seconds); }
void TambrixInteropSender::setPlaybackSpeed(double ratio) { callEngine<Item::setPlaybackSpeed>(ratio); }

void TambrixInteropSender::setSongSection(double start, double duration)
{
    // Both values are doubles, so the compiler would not notice a swap: the start goes first and
    // the second is a length, not an end position.
    callEngine<Item::setSongSection>(start, duration);
}

void TambrixInteropSender::setVolume(int channelNumber, double volume)
{
    callEngine<Item::setVolume>(channelNumber, volume);
}

void TambrixInteropSender::sendAssignmentStarted(int note) { callEngine<Item::sendAssignmentStarted>(note); }
void TambrixInteropSender::sendAssignmentStopped() { callEngine<Item::sendAssignmentStopped>(); }
void TambrixInteropSender::updateDeviceInformation() { callEngine<Item::updateDeviceInformation>(); }

void TambrixInteropSender::startFota(const QByteArray& image, int firmwareType, int version)
{
    // The image expands to pointer and length, which puts the firmware type third and the version
    // fourth.
    callEngine<Item::startFota>(image, firmwareType, version);
}

void TambrixInteropSender::connectToRawBLE() { callEngine<Item::connectToRawBLE>(); }

void TambrixInteropSender::setPedalPlayingStyle(bool heelUp, int a, int b, int c)
{
    callEngine<Item::setPedalPlayingStyle>(heelUp, a, b, c);
}

void TambrixInteropSender::setHaptics(int strength) { callEngine<Item::setHaptics>(strength); }
void TambrixInteropSender::setAlgorithm(int algorithm) { callEngine<Item::setAlgorithm>(algorithm); }

void TambrixInteropSender::setPedalDrumkitRole(int role, int pedal)
{
    callEngine<Item::setPedalDrumkitRole>(role, pedal);
}

void TambrixInteropSender::setDrumKitPad(const std::array<int, 13>& zone, bool enabled)
{
    // The array fills the thirteen integers and the truth value comes last, giving fourteen native
    // arguments.
    callEngine<Item::setDrumKitPad>(zone, enabled);
}

void TambrixInteropSender::selectAudioSetup(int bufferSize, const QString& outputDeviceName)
{
    callEngine<Item::selectAudioSetup>(bufferSize, outputDeviceName);
}

void TambrixInteropSender::requestAudioSettings() { callEngine<Item::requestAudioSettings>(); }

// Takes name and arguments by value so the coroutine owns them while suspended. After the resume
// it reads just its local reply, not the sender. An error reply is returned like any other, so
// callers have to check its kind.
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
    // The host is addressed by this string, which differs from the method's own name.
    return invokeHost("toggleFingerDrumming", EncodableMap { { EncodableValue("enabled"), EncodableValue(enabled) } });
}

QCoro::Task<MethodReply> TambrixInteropSender::setMenuTitles(EncodableMap titles)
{
    return invokeHost("setMenuTitles", std::move(titles));
}

QCoro::Task<MethodReply> TambrixInteropSender::downloadBinaryFileOnPlatform(const QString& url,
                                                                           const QString& headersJson)
{
    // The headers travel as one text value holding JSON, not as a nested map.
    return invokeHost("downloadBinaryFileOnPlatform",
                      EncodableMap { { EncodableValue("url"), text(url) }, { EncodableValue("headers"), text(headersJson) } });
}

void TambrixInteropSender::recordingStopped(const QString& audioUrl, const QString& videoUrl, int orientation)
{
    const EncodableMap arguments { { EncodableValue("audioUrl"), text(audioUrl) },
                                   { EncodableValue("videoUrl"), text(videoUrl) },
                                   { EncodableValue("orientation"), EncodableValue(int32_t { orientation }) } };
    // Captures nothing, so the callback does not depend on the sender still existing. Replies of a
    // kind other than Error, including "not implemented", pass without a log entry.
    channel.invokeMethod("recordingStopped", arguments, [](MethodReply reply) {
        if (reply.kind == MethodReply::Kind::Error)
            qWarning("recordingStopped: the host answered with the error %s", reply.errorCode.c_str());
    });
}

QCoro::Task<MethodReply> TambrixInteropSender::saveFile(const QString& path)
{
    // The name sent is "saveVideo", so renaming this method must leave the string as it is.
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

// Completes without suspending on any reply; the task type lets callers await it like the other
// permission operations.
QCoro::Task<bool> TambrixInteropSender::isBluetoothPermissionGranted() { co_return true; }
