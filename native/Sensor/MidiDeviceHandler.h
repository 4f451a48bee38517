#pragma once

#include "Communication/CommandClock.h"
#include "Communication/ListenerSlots.h"
#include "Sensor/DeviceEntryHost.h"
#include "Sensor/HoverEventSink.h"
#include "Sensor/MidiDeviceEntry.h"
#include "Sensor/MidiPortProvider.h"

#include <juce_core/juce_core.h>

#include <atomic>
#include <functional>
#include <memory>

namespace tambrix {

// Finds, opens, keeps and closes the MIDI devices: one entry per opened pair of input and output. Routes
// every incoming message to its listeners with the name of the entry it came from, starts the handshake of
// each new device, drops second-generation sensors whose port has gone, and passes the second-generation
// commands to every second-generation entry.
//
// Threads: every change of the list happens on the message thread, under the device-list lock. Readers on
// other threads (incoming routing, `getDeviceByName`, `isMidiDeviceEntryExisting`) read a published copy of
// the list that holds its own references, so they never wait for the message thread while it opens or
// closes ports, and an entry they found stays alive while they use it.
class MidiDeviceHandler : private MidiInputPortCallback, private MidiDeviceEntry::Listener, private DeviceEntryHost
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // One message from the entry of that name. MIDI input thread; must not block.
        virtual void handleIncomingMidiMessage(const juce::String& deviceName, MidiInputPort& input,
                                               const juce::MidiMessage& message) = 0;
        // A copy of the list after it changed or a sensor finished its handshake. Message thread or MIDI
        // input thread.
        virtual void handleAvailableMidiDevicesUpdated(const MidiDeviceEntry::List& entries) = 0;
        virtual void handleHoverStateChanged(MidiDeviceEntry* entry, int value, int state) = 0;
    };

    using SecondGenerationHandlerFactory = std::function<std::unique_ptr<SecondGenerationHandler>(MidiDeviceEntry&)>;
    using DirectLinkFactory = std::function<std::unique_ptr<DirectLink>(MidiDeviceEntry&)>;

    // The time sources, replaced in tests.
    struct Environment
    {
        std::function<int64_t()> nowMs;                                 // milliseconds; default the system's
        std::function<void(int, std::function<void()>)> callAfterDelay; // default: a one-shot JUCE timer
        std::shared_ptr<CommandClock> commandClock;                     // default: the system's
    };

    static constexpr int connectDebounceMs = 750;

    // The process-wide handler on the machine's MIDI ports, created at the first call and never deleted.
    static MidiDeviceHandler& getInstance();

    explicit MidiDeviceHandler(std::unique_ptr<MidiPortProvider> provider, Environment environment = {});
    ~MidiDeviceHandler() override;

    // Wiring, on the message thread before devices are opened. The factories may be empty (no
    // second-generation protocol, no direct link); each second-generation handler made by the factory must
    // already report to the engine's second-generation listener.
    void setSecondGenerationHandlerFactory(SecondGenerationHandlerFactory factory);
    void setDirectLinkFactory(DirectLinkFactory factory);
    void setHoverEventSink(HoverEventSink* sink) { hoverSink.store(sink); }

    void enterAccessMidiDeviceListBlocking() { deviceListLock.enter(); }
    bool tryEnterAccessMidiDeviceListNonBlocking() { return deviceListLock.tryEnter(); }
    void exitAccessMidiDeviceList() { deviceListLock.exit(); }

    void addListener(Listener* listener) { listeners.add(listener); }
    void removeListener(Listener* listener) { listeners.remove(listener); }

    // Any thread.
    MidiDeviceEntry::List getConnectedMidiDevices() const;
    // The first entry of that exact name; else the first entry; nothing only when the list is empty.
    MidiDeviceEntry::Ptr getDeviceByName(const juce::String& name) const;
    bool isMidiDeviceEntryExisting(const MidiDeviceEntry* entry) const override;

    // The connect pass: reopens every port but those of second-generation sensors (debounced).
    void connectAvailableDevices();
    void connectToDevice(const juce::String& name, const juce::String& identifier, int index);
    void disconnectToDevice(const juce::String& name, const juce::String& identifier);
    // Every 1000 ms while the caller holds the device-list lock.
    void pollSensor();

    // The second-generation commands, passed to every second-generation entry's handler.
    void updateDeviceInformation();
    void sendSessionRequest(const uint8_t* bytes, uint32_t length);
    void startFota(const uint8_t* image, uint32_t length, int32_t kind, int32_t version);
    void connectToRawBLE();
    void setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c);
    void setHaptics(int32_t strength);
    void setPedalDrumkitRole(int32_t role, int32_t pedal);
    void setAlgorithm(int32_t algorithm);
    void setDrumKitPad(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3, int32_t leftX,
                       int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY, int32_t rightZ, int32_t radius,
                       int32_t flags, bool enabled);

    // Closes every device and forgets every listener.
    void shutdown();

    // The ports the handler considers: every input but those whose name contains "Session 1" and the system's
    // "Midi Through" loopback ports.
    juce::Array<MidiPortInfo> getPortList() const;

private:
    using EntryListSnapshot = std::shared_ptr<const MidiDeviceEntry::List>;

    // MidiInputPortCallback, on the MIDI input thread.
    void handleIncomingMidiMessage(MidiInputPort& source, const juce::MidiMessage& message) override;

    // MidiDeviceEntry::Listener.
    void handleHoverStateChanged(MidiDeviceEntry* entry, int value, int state) override;
    void receivedHandshake() override;

    // DeviceEntryHost.
    void pushHoverEvent(MidiDeviceEntry& entry, int value, int state) override;
    std::unique_ptr<SecondGenerationHandler> createSecondGenerationHandler(MidiDeviceEntry& entry) override;
    std::unique_ptr<DirectLink> createDirectLink(MidiDeviceEntry& entry) override;
    void callAfterDelay(int ms, std::function<void()> work) override;
    std::shared_ptr<CommandClock> getCommandClock() override { return environment.commandClock; }

    // Publishes the list for the readers; under the device-list lock.
    void publish();
    EntryListSnapshot snapshot() const { return published.load(); }
    void notifyDeviceListChanged();
    template <typename Function>
    void forEachSecondGenerationHandler(Function&& function);

    const std::unique_ptr<MidiPortProvider> provider;
    Environment environment;
    SecondGenerationHandlerFactory secondGenerationFactory;
    DirectLinkFactory directLinkFactory;
    std::atomic<HoverEventSink*> hoverSink { nullptr };

    juce::CriticalSection deviceListLock;
    MidiDeviceEntry::List entries;
    int64_t lastConnectTime = 0;
    std::atomic<EntryListSnapshot> published;

    ListenerSlots<Listener> listeners;

    JUCE_DECLARE_NON_COPYABLE(MidiDeviceHandler)
};

} // namespace tambrix
