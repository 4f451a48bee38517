/*
 * Receives the engine's messages and the host's method calls and passes them to the application's
 * models. An engine message is looked up by name in a table, its values are read and checked, and
 * only then is a model touched; a bad message is logged and dropped. A host call is matched by
 * name, and its failure is answered as an error. Shared models are looked up at the moment of use
 * and may be absent, while the open run's song models are set from outside and may be none.
 */
#include "TambrixInteropReceiver.h"

#include "EngineMessageReader.h"
#include "FingerDrummingKey.h"
#include "TambrixInteropSender.h"
#include "api/ApiClient.h"
#include "api/UserSession.h"
#include "api/services/UserApiService.h"
#include "models/provider/AssignmentTarget.h"
#include "models/provider/AudioTarget.h"
#include "models/provider/CourseTarget.h"
#include "models/provider/DrumKitTarget.h"
#include "models/provider/DurationTarget.h"
#include "models/provider/ElectronicDrumKitTarget.h"
#include "models/provider/FirmwareTarget.h"
#include "models/provider/HoverTarget.h"
#include "models/provider/MenuTarget.h"
#include "models/provider/NotesTarget.h"
#include "models/provider/PlayAlongTarget.h"
#include "models/provider/PlaybackTarget.h"
#include "models/provider/PositionTarget.h"
#include "models/provider/SampleTarget.h"
#include "models/provider/SensorButtonTarget.h"
#include "models/provider/SensorsTarget.h"
#include "models/provider/SharedModels.h"
#include "models/provider/SongLoadingTarget.h"
#include "models/provider/StitchingTarget.h"
#include "models/provider/UserModel.h"
#include "models/provider/VolumeTarget.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaObject>

#include <array>
#include <chrono>
#include <limits>
#include <unordered_map>

namespace {
// Debug lines (each dropped message) only when asked for with QT_LOGGING_RULES="tambrix.interop.debug=true".
Q_LOGGING_CATEGORY(interopLog, "tambrix.interop", QtInfoMsg)

using SharedModels::find;

// Runs a model's asynchronous work that nobody waits for; its failure ends in the log.
template <typename Result>
QCoro::Task<> runDetached(QCoro::Task<Result> work, const char* what)
{
    // The work is awaited inside the try, so an exception thrown at any point of it surfaces here
    // instead of being lost with the dropped task. The description is kept as a bare pointer, so
    // pass a string literal.
    try
    {
        co_await std::move(work);
    }
    catch (const std::exception& error)
    {
        qCWarning(interopLog) << what << "failed:" << error.what();
    }
}

QCoro::Task<> updateDeviceList(QString deviceListJson)
{
    // Runs when the update's turn in the queue comes, so the models are those present then, not
    // those present when the message arrived. Without a sensors model the update is discarded; the
    // other models may be null and are passed on as they are.
    SensorsTarget* sensors = find<SensorsTarget>();
    if (sensors == nullptr)
        co_return;
    co_await sensors->deviceUpdated(deviceListJson, find<DrumKitTarget>(), find<UserModel>(), find<AssignmentTarget>(),
        find<NotesTarget>(), find<PositionTarget>(), find<ElectronicDrumKitTarget>(), find<VolumeTarget>());
}

// A host call whose arguments are not of the kinds the method carries.
class HostArgumentError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Arguments that are not a map count as a missing key. The returned reference points into the
// arguments and is valid only as long as they are.
const tambrix::EncodableValue& argument(const tambrix::EncodableValue& arguments, const char* key)
{
    const tambrix::EncodableValue* value = arguments.is<tambrix::EncodableMap>() ? arguments.find(key) : nullptr;
    if (value == nullptr)
        throw HostArgumentError(std::string("missing argument \"") + key + "\"");
    return *value;
}

QString textArgument(const tambrix::EncodableValue& arguments, const char* key)
{
    const auto* text = argument(arguments, key).getIf<std::string>();
    if (text == nullptr)
        throw HostArgumentError(std::string("argument \"") + key + "\" is not a text");
    return QString::fromStdString(*text);
}

// No conversion from integers: a progress sent as the integer 1 instead of 1.0 is an error.
double realArgument(const tambrix::EncodableValue& arguments, const char* key)
{
    const auto* real = argument(arguments, key).getIf<double>();
    if (real == nullptr)
        throw HostArgumentError(std::string("argument \"") + key + "\" is not a real");
    return *real;
}

// Takes either integer width as long as the value fits an int: 2147483647 passes as 32 or 64 bits,
// while 2147483648 throws instead of being cut off.
int integerArgument(const tambrix::EncodableValue& arguments, const char* key)
{
    const tambrix::EncodableValue& value = argument(arguments, key);
    if (const auto* small = value.getIf<int32_t>())
        return *small;
    const auto* large = value.getIf<int64_t>();
    if (large == nullptr || *large < std::numeric_limits<int>::min() || *large > std::numeric_limits<int>::max())
        throw HostArgumentError(std::string("argument \"") + key + "\" is not an integer");
    return static_cast<int>(*large);
}

// When the host made the key's event, in nanoseconds of the steady clock, if it says so: a moment in the
// future or more than a second ago is not believed.
std::optional<std::chrono::steady_clock::time_point> pressedAtArgument(const tambrix::EncodableValue& arguments)
{
    // Unlike the other arguments this one is optional: a missing key or another kind gives no time
    // instead of an error, so the key press still counts.
    const tambrix::EncodableValue* value = arguments.is<tambrix::EncodableMap>() ? arguments.find("pressedAt") : nullptr;
    const auto* nanoseconds = value != nullptr ? value->getIf<int64_t>() : nullptr;
    if (nanoseconds == nullptr)
        return std::nullopt;
    const std::chrono::steady_clock::time_point pressedAt { std::chrono::nanoseconds(*nanoseconds) };
    const auto now = std::chrono::steady_clock::now();
    // A press 0.2 seconds ago is kept and one 1.5 seconds ago is not. The hit is then played
    // without a time, not refused.
    if (pressedAt > now || now - pressedAt > std::chrono::seconds(1))
        return std::nullopt;
    return pressedAt;
}

// Reads the first Count values as integers. One bad value throws before the caller gets any of
// them, and values beyond Count are not looked at.
template <size_t Count>
std::array<int, Count> integers(const EngineMessageReader& values)
{
    std::array<int, Count> read {};
    for (size_t index = 0; index < Count; ++index)
        read[index] = values.integer(index);
    return read;
}

} // namespace

TambrixInteropReceiver::TambrixInteropReceiver(std::function<void()> setupComplete)
    : onSetupComplete(std::move(setupComplete))
{
}

// Returns null for an unknown name, which the caller must check before calling through it.
TambrixInteropReceiver::MessageHandler TambrixInteropReceiver::handlerFor(std::string_view name)
{
    using R = TambrixInteropReceiver;
    // Built once, at the first message. The keys are views of string literals, so they stay valid
    // for the whole process. A name mapped to the ignoring handler is accepted silently, whereas a
    // name left out of the table is logged as dropped.
    static const std::unordered_map<std::string_view, MessageHandler> handlers {
        { "handleAvailableMidiDevicesUpdated", &R::deviceListUpdated },
        { "handleAvailableMidiDevicesEmpty", &R::devicesEmpty },
        { "handleDevicesEmpty", &R::devicesEmpty },
        { "handleNoteOn", &R::noteOn },
        { "handleHoverStateChanged", &R::hoverStateChanged },
        { "stoppedAudioRecording", &R::audioRecordingStopped },
        { "handleDrumkitLoaded", &R::drumKitLoaded },
        { "sendMessage", &R::ignored },
        { "startSendingMidi", &R::startSendingMidi },
        { "addMidiData", &R::addMidiData },
        { "sentAllMidi", &R::sentAllMidi },
        { "startSendingTimeSignatures", &R::startSendingTimeSignatures },
        { "addedTimeSignature", &R::addedTimeSignature },
        { "timeSignaturesSent", &R::timeSignaturesSent },
        { "startSendingTempos", &R::startSendingTempos },
        { "addedTempo", &R::addedTempo },
        { "temposSent", &R::temposSent },
        { "musicTimeUpdated", &R::musicTimeUpdated },
        { "onDeviceInformation", &R::deviceInformation },
        { "onSessionValidation", &R::sessionValidation },
        { "fotaProgress", &R::fotaProgress },
        { "fotaResult", &R::fotaResult },
        { "onRotateEvent", &R::rotateEvent },
        { "onMoveEvent", &R::moveEvent },
        { "onButtonEvent", &R::buttonEvent },
        { "onHitEvent", &R::hitEvent },
        { "setupComplete", &R::setupComplete },
        { "sendBufferSizes", &R::bufferSizes },
        { "sendAudioOutputDevices", &R::audioOutputDevices },
    };
    const auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : found->second;
}

// No standard exception leaves this method, so one bad message does not disturb the port or the
// messages after it.
void TambrixInteropReceiver::handleNativeMessage(const tambrix::NativeValue& message)
{
    const auto* elements = message.getIf<tambrix::NativeValue::Array>();
    // The emptiness test must come before front(), which is undefined on an empty list.
    const auto* name = elements != nullptr && !elements->empty() ? elements->front().getIf<std::string>() : nullptr;
    if (name == nullptr)
    {
        qCDebug(interopLog) << "Dropped an engine message without a name";
        return;
    }
    const MessageHandler handler = handlerFor(*name);
    if (handler == nullptr)
    {
        // "onHandshakeDone" and every name of other platforms end here.
        qCDebug(interopLog) << "Dropped the engine message" << name->c_str();
        return;
    }
    // The reader skips the name by default, so position 0 in a handler is the list's element 1. It
    // only refers to the list, so a handler must copy whatever it needs after returning.
    try
    {
        (this->*handler)(EngineMessageReader(*elements));
    }
    catch (const EngineMessageTypeError& error)
    {
        // This catch must stay before the general one, as its type is a std::exception too.
        // Messages of the wrong shape are logged at debug level only, failures inside a model as
        // warnings.
        qCDebug(interopLog) << "Dropped the engine message" << name->c_str() << "-" << error.what();
    }
    catch (const std::exception& error)
    {
        qCWarning(interopLog) << "The engine message" << name->c_str() << "failed:" << error.what();
    }
}

// Replaces all three together, so models of two different runs are not mixed; any of them may be
// null.
void TambrixInteropReceiver::setSongModels(PlayAlongTarget* playAlongModel, DurationTarget* durationModel,
    PlaybackTarget* playbackModel)
{
    playAlong = playAlongModel;
    duration = durationModel;
    playback = playbackModel;
}

void TambrixInteropReceiver::resetSongModels() { setSongModels(nullptr, nullptr, nullptr); }

// Device lists, one update at a time; the empty-list messages take effect at once.

void TambrixInteropReceiver::deviceListUpdated(const EngineMessageReader& values)
{
    // The text is read now, so a wrong kind drops the message at once, and the queued work holds
    // its own copy after the message is gone.
    const QString deviceListJson = values.text(0);
    deviceLists.enqueue([deviceListJson] { return updateDeviceList(deviceListJson); });
}

void TambrixInteropReceiver::devicesEmpty(const EngineMessageReader&)
{
    if (SensorsTarget* sensors = find<SensorsTarget>())
        sensors->cleared(find<VolumeTarget>());
}

// Hits, hover, recording and kit loading.

void TambrixInteropReceiver::noteOn(const EngineMessageReader& values)
{
    // The note is filled completely before the model is looked up, so a bad value drops the
    // message whole. The velocity may be null; any other missing or wrong value throws.
    Note note;
    note.source = values.text(0);
    values.integer(1); // the channel: read for its kind, not used
    note.midiNote = values.integer(2);
    note.velocity = values.optionalReal(3);
    note.time = values.real(4);
    if (NotesTarget* notes = find<NotesTarget>())
        notes->handleNoteOn(note);
}

void TambrixInteropReceiver::hoverStateChanged(const EngineMessageReader& values)
{
    const QString device = values.text(0);
    // Read for its kind only: a message without an integer here is dropped.
    values.integer(1);
    const int state = values.integer(2);
    if (HoverTarget* hover = find<HoverTarget>())
        hover->handleHoverStateChanged(device, state);
}

void TambrixInteropReceiver::audioRecordingStopped(const EngineMessageReader& values)
{
    const QString path = values.text(0);
    if (StitchingTarget* stitching = find<StitchingTarget>())
        stitching->addAudioFile(path);
}

void TambrixInteropReceiver::drumKitLoaded(const EngineMessageReader& values)
{
    // The value is read even when there is no kit model, so a malformed message is reported the
    // same way in both cases.
    const double progress = values.real(0);
    if (DrumKitTarget* drumKit = find<DrumKitTarget>())
        drumKit->drumKitLoaded(progress);
}

void TambrixInteropReceiver::ignored(const EngineMessageReader&) {}

// The open run's song: notes, metre, tempo map.

void TambrixInteropReceiver::startSendingMidi(const EngineMessageReader&)
{
    if (playAlong)
        playAlong->startSendingMidi();
}

void TambrixInteropReceiver::addMidiData(const EngineMessageReader& values)
{
    // Values in braces are evaluated from left to right, so the error names the first bad one. The
    // kinds must follow the order of the structure's fields: integer, real, real, integer,
    // integer.
    const Midi midi { values.integer(0), values.real(1), values.real(2), values.integer(3), values.integer(4) };
    if (playAlong)
        playAlong->addMidiData(midi);
}

void TambrixInteropReceiver::sentAllMidi(const EngineMessageReader&)
{
    if (playAlong)
        playAlong->sentAllMidi();
}

void TambrixInteropReceiver::startSendingTimeSignatures(const EngineMessageReader&)
{
    if (playAlong)
        playAlong->startSendingTimeSignatures();
}

void TambrixInteropReceiver::addedTimeSignature(const EngineMessageReader& values)
{
    // Checked even when no run is open; for 6/8 from the start the values are 0.0, 6 and 8.
    const double time = values.real(0);
    const int numerator = values.integer(1);
    const int denominator = values.integer(2);
    if (playAlong)
        playAlong->addTimeSignature(time, numerator, denominator);
}

void TambrixInteropReceiver::timeSignaturesSent(const EngineMessageReader&)
{
    // The signatures were added one by one before this message; the signal tells listeners that
    // the series is complete.
    if (playAlong)
        emit playAlong->changed();
}

void TambrixInteropReceiver::startSendingTempos(const EngineMessageReader&)
{
    if (playAlong)
        playAlong->startSendingTempos();
}

void TambrixInteropReceiver::addedTempo(const EngineMessageReader& values)
{
    // The time comes first and the tempo second. Both are reals, so swapping them would not be
    // caught by the reader.
    const double time = values.real(0);
    const double bpm = values.real(1);
    if (playAlong)
        playAlong->addTempo(time, bpm);
}

void TambrixInteropReceiver::temposSent(const EngineMessageReader&)
{
    if (playAlong)
        playAlong->temposSent();
}

void TambrixInteropReceiver::musicTimeUpdated(const EngineMessageReader& values)
{
    // All four reals are read before the first model is told, so the models do not see half an
    // update.
    const SongTimes times { values.real(0), values.real(1), values.real(2), values.real(3) };
    // Each call may end the run; the pointers then read as none for the calls after it.
    if (playback)
        playback->timeUpdated(times);
    if (duration)
    {
        // Looked up only now, after the playback model has run. Without a notes model the duration
        // model gets a null tracking handler.
        NotesTarget* notes = find<NotesTarget>();
        duration->timeUpdated(times, notes != nullptr ? &notes->activityTrackingHandler() : nullptr, playAlong,
            playback, find<SensorsTarget>(), find<CourseTarget>());
    }
    // Runs whether or not a run is open, and gets only the position and the total of the four
    // times.
    if (SampleTarget* sample = find<SampleTarget>())
        sample->timeUpdated(times.position, times.total);
}

// Firmware.

void TambrixInteropReceiver::deviceInformation(const EngineMessageReader& values)
{
    // The serial number is an unsigned 32-bit value, so the record is read as 64-bit integers.
    std::array<qint64, 10> information {};
    // For example, 3000000000 is above the int limit of 2147483647: the plain integer read would
    // throw, while the 64-bit read keeps it. Fewer than ten values drop the message.
    for (size_t index = 0; index < information.size(); ++index)
        information[index] = values.integer64(index);
    if (FirmwareTarget* firmware = find<FirmwareTarget>())
        runDetached(firmware->onDeviceInformation(information), "The device information");
}

void TambrixInteropReceiver::sessionValidation(const EngineMessageReader& values)
{
    const QByteArray text = values.text(0).toLatin1();
    // Standard Base64 in whole groups of four, padded; anything else is not the engine's data.
    const auto decoded = QByteArray::fromBase64Encoding(text, QByteArray::AbortOnBase64DecodingErrors);
    // The length test also turns away text whose padding was left off: "TWE" has 3 characters and
    // 3 % 4 is 3, while "TWE=" has 4 and passes. The error type thrown makes this count as a
    // malformed message, logged and dropped like one of the wrong kind.
    if (!decoded || text.size() % 4 != 0)
        throw EngineMessageTypeError("the session data is not Base64");
    if (FirmwareTarget* firmware = find<FirmwareTarget>())
        runDetached(firmware->onSessionValidation(*decoded), "The session validation");
}

void TambrixInteropReceiver::fotaProgress(const EngineMessageReader& values)
{
    values.real(0); // the progress goes nowhere
    // Listeners learn that something changed but not how far the update is.
    if (FirmwareTarget* firmware = find<FirmwareTarget>())
        emit firmware->changed();
}

void TambrixInteropReceiver::fotaResult(const EngineMessageReader& values)
{
    const int result = values.integer(0);
    // The result code is handed over unchanged; its meaning is the model's business.
    if (FirmwareTarget* firmware = find<FirmwareTarget>())
        firmware->fotaResult(result);
}

// The sticks: rotation, position, buttons and hits.

void TambrixInteropReceiver::rotateEvent(const EngineMessageReader& values)
{
    const int stick = values.integer(0);
    const double a = values.real(1);
    const double b = values.real(2);
    // The hover and kit models may be null here; only the position model is needed for the event
    // to be passed on.
    if (PositionTarget* position = find<PositionTarget>())
        position->onRotateEvent(stick, find<HoverTarget>(), find<DrumKitTarget>(), a, b);
}

void TambrixInteropReceiver::moveEvent(const EngineMessageReader& values)
{
    // The four integers are unpacked in message order, the stick first and then its coordinates.
    const auto [stick, x, y, z] = integers<4>(values);
    if (PositionTarget* position = find<PositionTarget>())
        position->setPosition(stick, x, y, z);
}

void TambrixInteropReceiver::buttonEvent(const EngineMessageReader& values)
{
    const int sensorId = values.integer(0);
    const int button = values.integer(1);
    const bool pressed = values.truth(2);
    // This model comes from its own accessor, not from the shared look-up. The song models are
    // passed as they stand and are null when no run is open.
    if (SensorButtonTarget* buttons = SensorButtonTarget::shared())
        buttons->handleButtonPress(
            sensorId, button, pressed, playback, duration, playAlong, find<DrumKitTarget>(), find<VolumeTarget>());
    // The position model hears of the button as well, after the button model has acted and whether
    // or not there is one.
    if (PositionTarget* position = find<PositionTarget>())
        position->onButtonEvent(sensorId, button, pressed);
}

void TambrixInteropReceiver::hitEvent(const EngineMessageReader& values)
{
    // The six integers go on as one array in message order, so the model relies on their
    // positions.
    const auto hit = integers<6>(values);
    if (PositionTarget* position = find<PositionTarget>())
        position->onNoteEvent(hit);
}

// Engine set-up and audio settings.

void TambrixInteropReceiver::setupComplete(const EngineMessageReader&)
{
    // The bridge sets this to the sender's set-up notice, which is how requests held back at start
    // learn that the engine is ready.
    if (onSetupComplete)
        onSetupComplete();
}

void TambrixInteropReceiver::bufferSizes(const EngineMessageReader& values)
{
    // "64, 128,256" gives 64, 128 and 256, as blanks around a number are trimmed. An empty piece
    // is not a number, so "64,,128" and an empty text both drop the message and leave the model's
    // list as it was.
    const QStringList pieces = values.text(0).split(QLatin1Char(','));
    QList<int> sizes;
    for (const QString& piece : pieces)
    {
        bool whole = false;
        const int size = piece.trimmed().toInt(&whole);
        if (!whole)
            throw EngineMessageTypeError("a buffer size is not a whole number");
        sizes << size;
    }
    if (AudioTarget* audio = find<AudioTarget>())
        audio->updateBufferSizes(sizes);
}

void TambrixInteropReceiver::audioOutputDevices(const EngineMessageReader& values)
{
    // The engine joins the names with ","; ALSA's names are "card, device", so a piece that begins with a
    // blank continues the name before it.
    QStringList names;
    for (const QString& piece : values.text(0).split(QLatin1Char(',')))
    {
        // A first piece that begins with a blank has no name before it, so it starts one of its
        // own. Empty pieces are skipped, so an empty text gives an empty list.
        if (!names.isEmpty() && piece.startsWith(QLatin1Char(' ')))
            names.last() += QLatin1Char(',') + piece;
        else if (!piece.isEmpty())
            names << piece;
    }
    // An empty list is passed on too, so the model can drop devices that are gone.
    if (AudioTarget* audio = find<AudioTarget>())
        audio->updateAudioDevices(names);
}

// Host calls.

void TambrixInteropReceiver::handlePlatformCalls(const tambrix::MethodCall& call,
                                                 std::shared_ptr<tambrix::MethodChannel::Result> result)
{
    const std::string& method = call.method;
    // Each path answers the host exactly once: not implemented for an unknown name, an error with
    // the exception's text when a handler throws, and otherwise success with an empty map.
    // Handlers therefore report failure by throwing and must not answer themselves.
    try
    {
        if (method == "fractionCompleted")
            fractionCompleted(call.arguments);
        else if (method == "keyboardMac")
            keyboardMac(call.arguments);
        else if (method == "menuInvoked")
            menuInvoked(call.arguments);
        else if (method == "keyboardChanged")
            keyboardChanged(call.arguments);
        else if (method == "applicationDidBecomeActive")
            applicationDidBecomeActive();
        else
        {
            qCDebug(interopLog) << "No handler for the host call" << method.c_str();
            result->notImplemented();
            return;
        }
    }
    catch (const std::exception& error)
    {
        qCDebug(interopLog) << "The host call" << method.c_str() << "failed:" << error.what();
        result->error("error", tambrix::EncodableValue(std::string(error.what())));
        return;
    }
    result->success(tambrix::EncodableValue(tambrix::EncodableMap {}));
}

void TambrixInteropReceiver::fractionCompleted(const tambrix::EncodableValue& arguments)
{
    // A missing progress, or one that is not a real, throws before the model or the callback hears
    // of it.
    const double progress = realArgument(arguments, "progress");
    if (SongLoadingTarget* songLoading = find<SongLoadingTarget>())
        songLoading->updateDownloadProgress(progress);
    // Called even without a song-loading model, as the callback is independent of it.
    if (downloadProgress)
        downloadProgress(progress);
}

void TambrixInteropReceiver::keyboardMac(const tambrix::EncodableValue& arguments)
{
    // Without the kit model, or with finger drumming off, the key is not even read.
    DrumKitTarget* drumKit = find<DrumKitTarget>();
    if (drumKit == nullptr || !drumKit->fingerDrummingEnabled())
        return;
    // Returning above counts as success for the host, so a missing text is an error only while
    // finger drumming is on.
    const QString typed = textArgument(arguments, "value");
    TambrixInteropSender* engine = sender;
    // The sender may be none; the hit is then still entered in the notes model, only without a
    // sound. The press time is worked out before the play call starts, so sounding the pad does
    // not make the press look older.
    const auto outcome = FingerDrummingKey::play(
        typed, *drumKit, find<NotesTarget>(),
        [engine](int note) {
            if (engine != nullptr)
                engine->playNote(note);
        },
        pressedAtArgument(arguments));
    // With the row "asdf", "d" is pad 2 and "x" is nowhere, which the host is told as an error. A
    // pad without a drum is not an error and is answered with success.
    if (outcome == FingerDrummingKey::Outcome::notInRow)
        throw HostArgumentError("the key is not in the finger-drumming row");
}

void TambrixInteropReceiver::menuInvoked(const tambrix::EncodableValue& arguments)
{
    // Read before queuing, so a missing command still reaches the host as an error; once queued, a
    // failure can only be logged.
    const QString command = textArgument(arguments, "args");
    // Answered first; the command runs on a later turn of the event loop, against the models of that moment.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [command, playAlong = playAlong, playback = playback, duration = duration] {
            // The menu and volume models are looked up on the later turn, while the song models
            // were captured when the command arrived. Without a menu model the command is dropped,
            // although the host was already told of success.
            if (MenuTarget* menu = find<MenuTarget>())
                runDetached(menu->handleClick(command, playAlong, playback, find<VolumeTarget>(), duration),
                    "A menu command");
        },
        Qt::QueuedConnection);
}

void TambrixInteropReceiver::keyboardChanged(const tambrix::EncodableValue& arguments)
{
    // Read before the kit model is looked up, so a wrong kind is an error even when there is no
    // kit.
    const int layoutId = integerArgument(arguments, "keyboard");
    if (DrumKitTarget* drumKit = find<DrumKitTarget>())
        drumKit->keyboardChanged(layoutId);
}

void TambrixInteropReceiver::applicationDidBecomeActive()
{
    // The user() test must come before the verified one, which reads through it. Only a user whose
    // verified value is exactly 1 goes on to the refresh.
    UserModel* userModel = find<UserModel>();
    if (userModel == nullptr || !userModel->user() || userModel->user()->verified != 1)
        return;
    // Neither model is used below; their presence is just a condition for the refresh.
    if (find<DrumKitTarget>() == nullptr || find<NotesTarget>() == nullptr)
        return;
    // A session source that was set replaces the API client's session and may itself return none.
    // The request keeps running after this method returns, so the session must outlive it.
    UserSession* session = userSession ? userSession() : ApiClient::instance().userSession();
    if (session == nullptr)
        return;
    // Refreshes the signed-in user; nobody waits for it.
    runDetached(UserApiService::getUser(*session), "Refreshing the user");
}
