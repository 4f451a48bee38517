#pragma once

#include "Communication/SysexHandler.h"
#include "Communication/V2/DrumPadRecord.h"
#include "Communication/V2/SensorStreamDecoder.h"
#include "Communication/V2/SensorStreamListener.h"
#include "Communication/V2/V2Environment.h"
#include "Communication/V2/blob_transfer/blob_transfer.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

namespace tambrix {

class MidiDeviceEntry;

// The second-generation handler's working half: subscribes to the sensors' streams and decodes them, writes
// the settings and pad sets, and runs the firmware transfer over the entry's direct link, paced by a 15 ms
// timer. Every direct-link write happens on the message thread; answers arrive on the MIDI input thread.
class FOTAHandler : private blob_callbacks, private SensorStreamListener
{
public:
    class Listener : public SensorStreamListener
    {
    public:
        virtual void onFOTAStarted() = 0;
        virtual void onFOTAProgress(int percent) = 0;
        virtual void onFOTAResult(int code) = 0;
        virtual void onFOTAEnded() = 0;
        virtual void onFOTADebug(const char* text) = 0;
    };

    static constexpr int tickPeriodMs = 15;
    static constexpr int forcedTickPeriods = 61;
    static constexpr int subscriptionDelayMs = 500;
    static constexpr int subscriptionStepMs = 100;
    static constexpr int pedalStyleApplyDelayMs = 100;
    static constexpr int padSpacingMs = 100;

    explicit FOTAHandler(V2Environment environment);
    ~FOTAHandler() override;

    // Arms the stream subscription: 500 ms later, if the entry is then marked second-generation. Messages
    // go out through the entry's SysEx handler, which drops them once the entry has left the device list
    // or ended, so that timers and posted work never reach an entry that is gone.
    void setMidiDeviceEntry(MidiDeviceEntry* entry);
    // Set by the owning handler when the entry is marked second-generation.
    void setSecondGeneration(bool isSecondGeneration) { secondGeneration.store(isSecondGeneration); }
    void setListener(Listener* listener) { owner = listener; }

    // Starts a transfer of the image (kept alive by the caller until `onFOTAEnded`); a running one is
    // abandoned without a report. Message thread.
    void start(const uint8_t* image, uint32_t size, uint8_t contentType, uint32_t version);
    // Takes the receiver's transfer answers; false for every other payload. MIDI input thread.
    bool onSysexData(const uint8_t* payload, uint32_t length);
    // Streams, subscription answers and the other sensor messages, kind byte included. MIDI input thread.
    void d_comms_sysex_rx(const uint8_t* payload, uint16_t length);

    void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c);
    void setHaptics(int32_t strength);
    void setPedalDrumkitRole(int32_t role, int32_t pedal);
    void setAlgorithm(uint8_t algorithm);
    // Leaves `padIndex` × 100 ms later over the direct link.
    void kv_comms_set_drum(uint8_t padIndex, const drum_t& pad);

    // Message thread: one 15 ms period of the transfer.
    void timerCallback();
    bool isTransferRunning() const;

private:
    // blob_callbacks; called under the transfer lock.
    void blob_setup_impl(blob_t& blob) override;
    void blob_teardown_impl(blob_t& blob) override;
    void blob_tick_impl(blob_t& blob) override;
    int blob_tx_header_impl(blob_t& blob, const blob_desc_t& descriptor) override;
    int blob_tx_data_impl(blob_t& blob, uint32_t sequence, uint8_t toFollow, const uint8_t* bytes,
                          uint32_t length) override;
    int blob_tx_confirm_req_impl(blob_t& blob, uint8_t mask) override;
    void blob_callback_impl(blob_t& blob, const blob_event_t& event) override;
    void blob_log_impl(blob_t& blob, const char* text) override;

    // SensorStreamListener: the decoder's records, posted on to the message thread.
    void onRotateEvent(int16_t device, double yaw, double pitch) override;
    void onMoveEvent(int16_t device, int16_t x, int16_t y, int16_t z) override;
    void onButtonEvent(int16_t device, int16_t button, bool pressed) override;
    void onHitEvent(int16_t x, int16_t y, int16_t z, int16_t extraA, int16_t device, int16_t extraB) override;

    void _kv_comms_sub_unsub(SensorStreamDecoder::List list, uint8_t type, uint32_t codeFlags, uint32_t featureMask);
    void _kv_comms_set_button_subscription_active(bool active);
    void onSubscriptionAnswer(SensorStreamDecoder::List list, const char* logText, const uint8_t* payload,
                              uint16_t length, std::function<void()> next);
    void onStageReport(uint8_t stage, uint8_t value);
    bool isTwoStage() const { return contentType == 3 || contentType == 4; }
    int32_t sendDirect(const std::vector<uint8_t>& message);
    int32_t sendOverMidi(const std::vector<uint8_t>& message);
    // Runs `work` on the message thread unless this handler has gone by then.
    void later(int ms, std::function<void()> work);
    void post(std::function<void()> work);

    V2Environment environment;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
    SysexHandler::Ptr sysex;
    std::atomic<bool> secondGeneration { false };
    Listener* owner = nullptr;
    SensorStreamDecoder decoder { *this };

    mutable std::mutex transferLock; // the blob and the fields below
    blob_t blob;
    std::unique_ptr<RepeatingTimer> timer;
    bool dataSent = false;
    bool tickRequested = false;
    int tickCount = 0;
    const uint8_t* image = nullptr;
    uint32_t imageSize = 0;
    int contentType = 1;
};

} // namespace tambrix
