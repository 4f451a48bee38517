/*
 * Links a second-generation system to its owner: it subscribes to the sensors' streams, sends
 * settings and pads, and transfers firmware images. Incoming messages advance the subscription
 * chain, go to the decoder or answer a transfer; sensor events are posted to the message thread
 * for the owner. For a transfer, start hands the image to the blob engine, which sends through the
 * blob_ methods, while timerCallback and onSysexData drive it on, with transferLock keeping them
 * apart. Delayed and posted work does nothing once the handler has ended.
 */
#include "FOTAHandler.h"

#include "Communication/V2/V2Messages.h"
#include "Communication/V2/V2Protocol.h"
#include "Sensor/MidiDeviceEntry.h"

#include <juce_core/juce_core.h>

namespace tambrix {

namespace {

// Sequence numbers travel in 3 bytes.
constexpr uint64_t largestImage = uint64_t { v2::transferPacketBytes } << 24;
constexpr uint32_t smallestImage = 8; // the image's own header, which the CRC skips

// The packet size must stay v2::transferPacketBytes, because largestImage is derived from the same
// constant.
blob_config_t firmwareSenderConfig(blob_callbacks* callbacks)
{
    blob_config_t config;
    config.callbacks = callbacks;
    config.watchdog_limit = 20;
    config.burst_limit = 64;
    config.packet_size = v2::transferPacketBytes;
    config.receivers = 0x01;
    return config;
}

// Names the receiver whenever an answer is passed to the engine; config.receivers above holds the
// same value.
constexpr uint8_t theReceiver = 0x01;

void log(const juce::String& text) { juce::Logger::writeToLog("FOTAHandler: " + text); }

} // namespace

FOTAHandler::FOTAHandler(V2Environment env) : environment(std::move(env)), timer(environment.createTimer()) {}

FOTAHandler::~FOTAHandler()
{
    std::lock_guard guard(transferLock);
    timer->stop();
    // From here on the weak pointers captured by later and post cannot be locked, so work still
    // queued is skipped instead of using the ended handler.
    lifetime.reset();
}

// The check runs just before the work, which may be long after this call. It keeps nothing alive
// during the work, so the handler has to end on the thread that runs it.
void FOTAHandler::later(int ms, std::function<void()> work)
{
    environment.callAfterDelay(ms, [alive = std::weak_ptr<int>(lifetime), work = std::move(work)] {
        if (alive.lock() != nullptr)
            work();
    });
}

void FOTAHandler::post(std::function<void()> work)
{
    environment.postToMessageThread([alive = std::weak_ptr<int>(lifetime), work = std::move(work)] {
        if (alive.lock() != nullptr)
            work();
    });
}

// Settings, pads and firmware go this way, subscriptions through sendOverMidi. Both give -1
// without a device, and during a transfer that result goes back to the engine.
int32_t FOTAHandler::sendDirect(const std::vector<uint8_t>& message)
{
    if (sysex == nullptr)
        return -1;
    return sysex->sendRawData(message.data(), static_cast<int32_t>(message.size()), true);
}

int32_t FOTAHandler::sendOverMidi(const std::vector<uint8_t>& message)
{
    if (sysex == nullptr)
        return -1;
    return sysex->sendRawData(message.data(), static_cast<int32_t>(message.size()), false);
}

// --- streams -------------------------------------------------------------------------------------------

void FOTAHandler::setMidiDeviceEntry(MidiDeviceEntry* deviceEntry)
{
    sysex = deviceEntry != nullptr ? SysexHandler::Ptr(deviceEntry->getSysexHandler()) : nullptr;
    // The conditions are tested when the delay ends, not now: the device may have been taken away
    // by then, or secondGeneration set in the meantime.
    later(subscriptionDelayMs, [this] {
        if (sysex == nullptr || !secondGeneration.load())
            return; // not a second-generation system: never subscribed
        juce::Logger::writeToLog("set btton");
        _kv_comms_set_button_subscription_active(true);
    });
}

// The list is emptied before the request leaves, so that the answer does not meet features of an
// earlier subscription.
void FOTAHandler::_kv_comms_sub_unsub(SensorStreamDecoder::List list, uint8_t type, uint32_t codeFlags,
                                      uint32_t featureMask)
{
    juce::Logger::writeToLog("sub unsub type: " + juce::String(static_cast<int>(type)));
    decoder.clearFeatures(list);
    sendOverMidi(v2::subscriptionRequest(type, codeFlags, featureMask));
}

void FOTAHandler::_kv_comms_set_button_subscription_active(bool active)
{
    _kv_comms_sub_unsub(SensorStreamDecoder::List::button, v2::kindButtonSubscription, active ? 1u : 0u,
                        0x00004800u);
}

// One step of a chain that runs button, hit, pad, stream. The answer is read at once, as its bytes
// need not outlive the call; only the next request waits. When an answer does not come, the chain
// stops there, since each request is triggered by the answer before it.
void FOTAHandler::onSubscriptionAnswer(SensorStreamDecoder::List list, const char* logText, const uint8_t* payload,
                                       uint16_t length, std::function<void()> next)
{
    juce::Logger::writeToLog(logText);
    decoder.ble_subscription_init(list, payload, length);
    if (next)
        later(subscriptionStepMs, std::move(next));
}

void FOTAHandler::d_comms_sysex_rx(const uint8_t* payload, uint16_t length)
{
    if (payload == nullptr || length == 0)
        return;
    using List = SensorStreamDecoder::List;
    switch (payload[0])
    {
    case v2::kindDeviceText:
        // The length is at least 1 here, so length - 1 cannot wrap, and a message of the kind byte
        // alone prints nothing. The flush shows text without a line end at once.
        std::fwrite(payload + 1, 1, length - 1u, stdout);
        std::fflush(stdout);
        break;
    case v2::kindButtonSubscription:
        onSubscriptionAnswer(List::button, "button", payload, length, [this] {
            _kv_comms_sub_unsub(List::hit, v2::kindHitSubscription, 6, 0x00001802u);
        });
        break;
    case v2::kindHitSubscription:
        onSubscriptionAnswer(List::hit, "hit", payload, length, [this] {
            _kv_comms_sub_unsub(List::pad, v2::kindPadSubscription, 1, 0x0001960Cu);
        });
        break;
    case v2::kindPadSubscription:
        onSubscriptionAnswer(List::pad, "pad", payload, length, [this] {
            _kv_comms_sub_unsub(List::stream, v2::kindStreamSubscription, 6, 0x00000003u);
        });
        break;
    case v2::kindStreamSubscription:
        onSubscriptionAnswer(List::stream, "sub", payload, length, {});
        break;
    case v2::kindPoseStream:
        decoder.decodePoseStream(payload, length);
        break;
    case v2::kindHit:
        decoder.decodeHit(payload, length);
        break;
    case v2::kindButton:
        decoder.decodeButton(payload, length);
        break;
    case v2::kindPadSet:
        juce::Logger::writeToLog("pad set");
        break;
    default:
        break;
    }
}

// The values are copied into the posted work, and the owner is tested only when that work runs,
// since it may have been cleared by then. The other event methods work the same way.
void FOTAHandler::onRotateEvent(int16_t device, double yaw, double pitch)
{
    post([this, device, yaw, pitch] {
        if (owner != nullptr)
            owner->onRotateEvent(device, yaw, pitch);
    });
}

void FOTAHandler::onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z)
{
    post([this, device, x, y, z] {
        if (owner != nullptr)
            owner->onMoveEvent(device, x, y, z);
    });
}

void FOTAHandler::onButtonEvent(int16_t device, int16_t button, bool pressed)
{
    post([this, device, button, pressed] {
        if (owner != nullptr)
            owner->onButtonEvent(device, button, pressed);
    });
}

void FOTAHandler::onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB)
{
    post([this, x, y, z, extraA, device, extraB] {
        if (owner != nullptr)
            owner->onHitEvent(x, y, z, extraA, device, extraB);
    });
}

// --- settings ------------------------------------------------------------------------------------------

void FOTAHandler::setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c)
{
    // Takes two messages: the style itself, then after pedalStyleApplyDelayMs a separate one that
    // applies it.
    sendDirect(v2::settingsMessage(v2::settingPedalPlayingStyle, heelUp ? 1 : 0, a, b, c));
    later(pedalStyleApplyDelayMs, [this] { sendDirect(v2::settingsMessage(v2::settingPedalStyleApply, 0, 0, 0, 1)); });
}

void FOTAHandler::setHaptics(int32_t strength) { sendDirect(v2::settingsMessage(v2::settingHaptics, 0, 0, 0, strength)); }

void FOTAHandler::setPedalDrumkitRole(int32_t role, int32_t pedal)
{
    const auto message = v2::settingsMessage(v2::settingPedalDrumkitRole, 0, 0, role, pedal);
    juce::Logger::writeToLog(">>> SYSEX " + juce::String::toHexString(message.data(), static_cast<int>(message.size())));
    sendDirect(message);
}

void FOTAHandler::setAlgorithm(uint8_t algorithm)
{
    sendDirect(v2::settingsMessage(v2::settingAlgorithm, 0, 0, 0, algorithm));
}

void FOTAHandler::kv_comms_set_drum(uint8_t padIndex, const drum_t& pad)
{
    // Spreads a kit over time instead of sending it in one burst: pad 0 is due without delay, pad
    // 3 after three times padSpacingMs. The pad is captured by value because the caller's may be
    // gone by then.
    later(padIndex * padSpacingMs, [this, padIndex, pad] { sendDirect(v2::padSetMessage(padIndex, pad)); });
}

// --- firmware transfer ---------------------------------------------------------------------------------

void FOTAHandler::start(const uint8_t* newImage, uint32_t size, uint8_t type, uint32_t version)
{
    // Held from abandoning the old transfer until the new one is under way, so that neither the
    // timer nor an answer meets a half-prepared engine.
    std::unique_lock guard(transferLock);
    if (blob.active)
    {
        timer->stop(); // abandoned without a report
        blob.active = 0;
        blob.state = BLOB_STATE_IDLE;
    }
    // The upper limit keeps sequence numbers within 3 bytes; the lower one guarantees the header
    // that the checksum skips, so 7 bytes are refused and 8 accepted. This must come before
    // blob_image_crc.
    if (newImage == nullptr || size < smallestImage || size >= largestImage)
    {
        log("firmware image of " + juce::String(size) + " bytes refused");
        image = nullptr;
        imageSize = 0;
        if (owner != nullptr)
            owner->onFOTAResult(BLOB_RESULT_DECLINED);
        return;
    }
    contentType = type;
    // Only the pointer is kept, so the caller's image must stay in place and unchanged until the
    // transfer has ended.
    image = newImage;
    imageSize = size;
    blob_init(blob, firmwareSenderConfig(this), this);

    blob_desc_t descriptor;
    descriptor.crc = blob_image_crc(newImage, size);
    descriptor.data = newImage;
    // The id source is optional; without one the id is 0.
    descriptor.transfer_id = environment.nextTransferId ? environment.nextTransferId() : 0;
    descriptor.size = size;
    descriptor.version = version;
    descriptor.type = type;
    blobtx_transmit(blob, descriptor);
}

bool FOTAHandler::isTransferRunning() const
{
    std::lock_guard guard(transferLock);
    return blob.active != 0;
}

// False means that this is no transfer answer and the caller may offer it elsewhere; true means it
// was taken, even if it was too short to use.
bool FOTAHandler::onSysexData(const uint8_t* payload, uint32_t length)
{
    if (payload == nullptr || length < 2 || payload[0] != v2::kindTransferAnswer)
        return false;
    const uint8_t code = payload[1];
    if (code != v2::transferHeaderAck && code != v2::transferBurstAck && code != v2::transferConfirmation &&
        code != v2::transferStageReport)
        return false;

    static constexpr uint32_t bitmapBytes = BLOB_BITMAP_BYTES;
    // Includes the kind and code bytes: a burst acknowledgement adds 3 sequence bytes and the
    // bitmap, a stage report a stage and a value, the other two a single byte. The switch below
    // reads these bytes without further tests.
    const uint32_t needed = code == v2::transferBurstAck ? 5 + bitmapBytes : code == v2::transferStageReport ? 4 : 3;
    if (length < needed)
    {
        log("transfer answer of " + juce::String(length) + " bytes too short, ignored");
        return true;
    }

    std::lock_guard guard(transferLock);
    switch (code)
    {
    case v2::transferHeaderAck:
        blobtx_on_header_ack(blob, theReceiver, payload[2]);
        break;
    case v2::transferBurstAck:
        blobtx_on_data_ack(blob, theReceiver, v2::readBigEndian24(payload + 2), payload + 5);
        break;
    case v2::transferConfirmation:
        blobtx_on_confirm(blob, theReceiver, payload[2]);
        break;
    default:
        onStageReport(payload[2], payload[3]);
        break;
    }
    return true;
}

void FOTAHandler::onStageReport(uint8_t stage, uint8_t value)
{
    if (owner == nullptr)
        return;
    // Bit 7 marks a result, with its code in the lower 7 bits: 0x83 reports 3. Stage 1 ending with
    // 0 stays silent because another stage follows; 0x80 from a later stage reports 0.
    if ((value & 0x80u) != 0)
    {
        const int code = value & 0x7F;
        if (!(stage == 1 && code == 0))
            owner->onFOTAResult(code);
        return;
    }
    // Continues after the 50 percent that the transfer itself takes up: stage 1 covers 50 to 65, a
    // later one 65 to 100. A value of 40 gives 56 in stage 1 and 79 afterwards.
    owner->onFOTAProgress(stage == 1 ? 50 + value * 15 / 100 : 65 + value * 35 / 100);
}

void FOTAHandler::timerCallback()
{
    std::lock_guard guard(transferLock);
    // Ticks the engine at regular intervals even when no tick was requested, so that a transfer
    // whose answers stay away does not stand still.
    if (++tickCount >= forcedTickPeriods)
    {
        tickCount = 0;
        tickRequested = false;
        blob_tick(blob);
    }
    if (dataSent)
    {
        // Cleared before the engine is called, as tickRequested is below, because the call may
        // send or request a tick again; clearing afterwards would lose that.
        dataSent = false;
        blobtx_on_data_packet_sent(blob);
    }
    if (tickRequested)
    {
        tickRequested = false;
        blob_tick(blob);
    }
}

void FOTAHandler::blob_setup_impl(blob_t&)
{
    if (owner != nullptr)
        owner->onFOTAStarted();
    // An abandoned transfer can leave these set, since start only stops its timer. They are reset
    // before the new timer begins to read them.
    dataSent = false;
    tickRequested = false;
    tickCount = 0;
    timer->start(tickPeriodMs, [this] { timerCallback(); });
}

void FOTAHandler::blob_teardown_impl(blob_t&)
{
    timer->stop();
    if (owner != nullptr)
        owner->onFOTAEnded();
    // With the image cleared, a late data request gets -1 from blob_tx_data_impl.
    image = nullptr;
    imageSize = 0;
}

// Only notes the request; timerCallback makes the tick, so the engine is not entered again from
// within its own call.
void FOTAHandler::blob_tick_impl(blob_t&) { tickRequested = true; }

int FOTAHandler::blob_tx_header_impl(blob_t&, const blob_desc_t& descriptor)
{
    return sendDirect(v2::transferHeaderMessage(descriptor.type, descriptor.crc, descriptor.transfer_id,
                                                descriptor.size, descriptor.version));
}

int FOTAHandler::blob_tx_data_impl(blob_t&, uint32_t sequence, uint8_t toFollow, const uint8_t* bytes, uint32_t length)
{
    if (image == nullptr || bytes < image || bytes + length > image + imageSize)
        return -1; // never reads outside the image
    const int32_t result = sendDirect(v2::transferDataMessage(toFollow, sequence, bytes, length));
    if (result < 0)
        return result;
    // Set only after a successful hand-over. The engine hears of it from timerCallback rather than
    // here, which keeps packets from following each other in nested calls.
    dataSent = true;
    return 0;
}

int FOTAHandler::blob_tx_confirm_req_impl(blob_t&, uint8_t mask)
{
    return sendDirect(v2::transferConfirmRequestMessage(mask));
}

void FOTAHandler::blob_callback_impl(blob_t& transfer, const blob_event_t& event)
{
    if (owner == nullptr)
        return;
    switch (event.type)
    {
    case BLOB_EVENT_STARTED:
        owner->onFOTADebug("transfer started");
        break;
    case BLOB_EVENT_PROGRESS:
    {
        const uint64_t total = uint64_t { event.done } + event.remaining;
        // With two stages the transfer fills only the first half: 300 done and 100 remaining give
        // 300 * 50 / 400 = 37, otherwise 75. The 64-bit scale keeps the product from overflowing,
        // and a total of 0 is skipped to avoid dividing by it.
        const uint64_t scale = isTwoStage() ? 50 : 100;
        if (total > 0)
            owner->onFOTAProgress(static_cast<int>(event.done * scale / total));
        break;
    }
    case BLOB_EVENT_CONFIRMATION:
        // A code of 0 is not reported yet; the finished event below decides about success.
        if (event.code != 0)
            owner->onFOTAResult(event.code);
        break;
    case BLOB_EVENT_FINISHED:
        // Success of a two-stage transfer is left to onStageReport, because the stages still
        // follow; a failure is reported here.
        if (!(isTwoStage() && event.code == 0))
            owner->onFOTAResult(event.code);
        break;
    }
    (void)transfer;
}

void FOTAHandler::blob_log_impl(blob_t&, const char* text) { log(text); }

} // namespace tambrix
