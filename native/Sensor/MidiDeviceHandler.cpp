/*
 * Keeps the list of opened MIDI devices in step with the system's ports and carries events and
 * commands between those devices and the rest of the program. A connect pass opens an input with
 * its paired output, wraps both in an entry, publishes the list and only then starts the
 * handshake. Changes to the list are made under deviceListLock and end in publish(), while
 * lookups, message routing and command broadcasts work on a published snapshot. Incoming messages
 * and hover changes flow from the entries to the listeners or the hover sink; commands go the
 * other way, to entries marked second generation.
 */
#include "MidiDeviceHandler.h"

#include "Sensor/JuceMidiPortProvider.h"
#include "Sensor/MidiPortPairing.h"

#include <juce_events/juce_events.h>

namespace tambrix {

namespace {

// The network session port of the system's MIDI set-up is never a device of ours, and neither is the loopback
// port every Linux machine has: taken for an electronic kit it would mute the drums at every start.
bool isSystemPort(const juce::String& name)
{
    return name.contains("Session 1") || name.startsWith("Midi Through");
}

// Second-generation systems advertise themselves by name; the handshake follows the port's name.
bool isSecondGenerationPort(const juce::String& portName)
{
    // The test is case-sensitive, and leading white space does not matter: " KV2:Left" matches by
    // its prefix, while "Korvanta" may stand anywhere in the name.
    const auto trimmed = portName.trimStart();
    return trimmed.startsWith("KV2:") || trimmed.contains("Korvanta");
}

} // namespace

MidiDeviceHandler& MidiDeviceHandler::getInstance()
{
    // Created on first use and never deleted, so no destructor runs for it at program exit; its
    // ports are closed by calling shutdown().
    static auto* instance = new MidiDeviceHandler(std::make_unique<JuceMidiPortProvider>());
    return *instance;
}

MidiDeviceHandler::MidiDeviceHandler(std::unique_ptr<MidiPortProvider> portProvider, Environment environmentToUse)
    : provider(std::move(portProvider)), environment(std::move(environmentToUse)),
      published(std::make_shared<const MidiDeviceEntry::List>())
{
    // Every empty member of the environment gets a working default here, so later code calls them
    // without a check.
    if (!environment.nowMs)
        environment.nowMs = [] { return juce::Time::currentTimeMillis(); };
    if (!environment.callAfterDelay)
        environment.callAfterDelay = [](int ms, std::function<void()> work) {
            juce::Timer::callAfterDelay(ms, std::move(work));
        };
    if (environment.commandClock == nullptr)
        environment.commandClock = CommandClock::system();
}

MidiDeviceHandler::~MidiDeviceHandler()
{
    shutdown();
}

void MidiDeviceHandler::setSecondGenerationHandlerFactory(SecondGenerationHandlerFactory factory)
{
    // An entry asks for its second-generation handler once, in its constructor, so a factory set
    // later has no effect on entries that already exist.
    const juce::ScopedLock lock(deviceListLock);
    secondGenerationFactory = std::move(factory);
}

void MidiDeviceHandler::setDirectLinkFactory(DirectLinkFactory factory)
{
    const juce::ScopedLock lock(deviceListLock);
    directLinkFactory = std::move(factory);
}

void MidiDeviceHandler::publish()
{
    // Stores a fresh copy instead of altering the published list. A reader still walking the
    // previous one is undisturbed, and its references keep those entries alive until it lets go.
    published.store(std::make_shared<const MidiDeviceEntry::List>(entries));
}

MidiDeviceEntry::List MidiDeviceHandler::getConnectedMidiDevices() const
{
    return *snapshot();
}

MidiDeviceEntry::Ptr MidiDeviceHandler::getDeviceByName(const juce::String& name) const
{
    const auto list = snapshot();
    for (auto* entry : *list)
        if (entry->getName() == name)
            return entry;
    // An unknown name yields the first device, not null; the result is null only when the list is
    // empty.
    return list->getFirst();
}

bool MidiDeviceHandler::isMidiDeviceEntryExisting(const MidiDeviceEntry* entry) const
{
    // Compares addresses and never dereferences the argument, so a caller may ask about an entry
    // that has already been removed.
    const auto list = snapshot();
    for (auto* listed : *list)
        if (listed == entry)
            return true;
    return false;
}

juce::Array<MidiPortInfo> MidiDeviceHandler::getPortList() const
{
    auto ports = provider->getAvailableInputs();
    // System ports must go here, because callers compare the number of these ports with the number
    // of entries, and such a port never gets an entry.
    ports.removeIf([](const MidiPortInfo& port) { return isSystemPort(port.name); });
    return ports;
}

void MidiDeviceHandler::connectAvailableDevices()
{
    const juce::ScopedLock lock(deviceListLock);
    const int64_t now = environment.nowMs();
    const auto ports = getPortList();

    // Skips a repeated call only when nothing seems to have changed: with 2 ports and 2 entries
    // inside the debounce time it returns, with 3 ports and 2 entries it goes on at once. The time
    // is stored only by passes that go on, so skipped calls do not lengthen the wait.
    if (!entries.isEmpty() && ports.size() == entries.size() && now - lastConnectTime < connectDebounceMs)
        return;
    lastConnectTime = now;

    // Second-generation sensors keep running; everything else is opened anew.
    MidiDeviceEntry::List kept;
    for (auto* entry : entries)
    {
        if (entry->getIsV2())
            kept.add(entry);
        else if (auto* input = entry->getMidiInput())
            input->stop();
    }
    // Dropped entries leave the published list before any port is reopened, so one that survives
    // through another reference already counts as no longer listed.
    entries = kept;
    publish();

    for (const auto& port : ports)
    {
        bool alreadyOpen = false;
        for (auto* entry : entries)
            alreadyOpen = alreadyOpen || entry->getIdentifier() == port.identifier;
        if (alreadyOpen)
            continue;
        // The index must come from the provider's own list, since openInput counts in that one.
        // With inputs "Midi Through" and "KV1 A", the sensor is number 0 in the filtered list but
        // number 1 here.
        const auto inputs = provider->getAvailableInputs();
        for (int index = 0; index < inputs.size(); ++index)
            if (inputs.getReference(index).identifier == port.identifier && inputs.getReference(index).name == port.name)
                connectToDevice(port.name, port.identifier, index);
    }
}

void MidiDeviceHandler::connectToDevice(const juce::String& name, const juce::String& identifier, int index)
{
    if (isSystemPort(name))
        return;

    auto input = provider->openInput(index, *this);
    if (input == nullptr)
        return;
    // Both lists are unfiltered for the same reason: index refers to the provider's inputs. A
    // negative result means that no output belongs to this input, and then no entry is made.
    const int outputIndex = MidiPortPairing::findOutputFor(provider->getAvailableInputs(),
                                                           provider->getAvailableOutputs(), index);
    auto output = outputIndex >= 0 ? provider->openOutput(outputIndex) : nullptr;
    if (output == nullptr)
        return; // the input closes with it

    input->start();
    output->startBackgroundThread();

    MidiDeviceEntry::Ptr entry;
    {
        const juce::ScopedLock lock(deviceListLock);
        // The constructor calls back into createSecondGenerationHandler, so the factory is read
        // while this lock is held.
        entry = new MidiDeviceEntry(name, identifier, *this);
        entry->addListener(this);
        // Taken before the move, because input is empty afterwards; the pointer stays valid as the
        // entry now owns the port.
        auto* inputPort = input.get();
        entry->setPorts(std::move(input), std::move(output));
        // Two sensors of one port name are told apart by the entry's name from now on.
        inputPort->setName(entry->getName());
        entries.add(entry);
        publish();
    }
    notifyDeviceListChanged();

    // Must follow publish(): answers are routed by looking up the entry in the published list, and
    // the entry reports itself as unlisted until then.
    if (isSecondGenerationPort(name))
        entry->performKorvantaV2Handshake();
    else
        entry->performKorvantaHandshake(); // electronic kits too: theirs ends by time-out
}

void MidiDeviceHandler::disconnectToDevice(const juce::String&, const juce::String& identifier)
{
    {
        const juce::ScopedLock lock(deviceListLock);
        int found = -1;
        for (int i = 0; i < entries.size() && found < 0; ++i)
            if (entries.getUnchecked(i)->getIdentifier().equalsIgnoreCase(identifier))
                found = i;
        if (found < 0)
            return;
        // Removing the entry only drops this list's reference. A copy of the list held elsewhere
        // can keep the entry and its port alive, so the input is stopped explicitly.
        if (auto* input = entries.getUnchecked(found)->getMidiInput())
            input->stop();
        entries.remove(found);
        publish();
    }
    notifyDeviceListChanged();
}

void MidiDeviceHandler::pollSensor()
{
    const juce::ScopedLock lock(deviceListLock);
    const auto ports = getPortList();

    // Each entry present at the start is looked at once, also when one before it went in this poll.
    const MidiDeviceEntry::List present = entries;
    for (auto* entry : present)
    {
        // The connect pass keeps second-generation entries whatever became of their ports, so
        // those whose port has gone have to be removed here, before the counts are compared.
        if (!entry->getIsV2())
            continue;
        bool portStillThere = false;
        for (const auto& port : ports)
            portStillThere = portStillThere || port.identifier.equalsIgnoreCase(entry->getIdentifier());
        if (!portStillThere)
            disconnectToDevice(entry->getName(), entry->getIdentifier());
    }

    // A first-generation device whose port went is caught here: the connect pass reopens everything.
    if (ports.size() != entries.size())
        connectAvailableDevices();
}

void MidiDeviceHandler::handleIncomingMidiMessage(MidiInputPort& source, const juce::MidiMessage& message)
{
    const auto list = snapshot();
    const auto sourceName = source.getName();
    MidiDeviceEntry* found = nullptr;
    for (auto* entry : *list)
    {
        // The source is matched by name, not by address. This relies on connectToDevice having
        // given the input its entry's name, whose random suffix separates sensors with equal port
        // names; the first match wins.
        if (auto* input = entry->getMidiInput(); input != nullptr && input->getName().equalsIgnoreCase(sourceName))
        {
            found = entry;
            break;
        }
    }
    if (found == nullptr)
        return;
    const auto deviceName = found->getName();
    listeners.callNewestFirst(
        [&](Listener& listener) { listener.handleIncomingMidiMessage(deviceName, source, message); });
}

void MidiDeviceHandler::notifyDeviceListChanged()
{
    // One copy serves all listeners of this round, and its references keep the entries alive
    // during the calls.
    const auto list = getConnectedMidiDevices();
    listeners.callNewestFirst([&](Listener& listener) { listener.handleAvailableMidiDevicesUpdated(list); });
}

void MidiDeviceHandler::handleHoverStateChanged(MidiDeviceEntry* entry, int value, int state)
{
    listeners.callNewestFirst([&](Listener& listener) { listener.handleHoverStateChanged(entry, value, state); });
}

void MidiDeviceHandler::receivedHandshake()
{
    // The set of devices is unchanged, but an entry has become ready, so listeners get the list
    // again to read its new state.
    notifyDeviceListChanged();
}

void MidiDeviceHandler::pushHoverEvent(MidiDeviceEntry& entry, int value, int state)
{
    // Loaded once so that the check and the call use the same pointer; without a sink the event is
    // dropped.
    if (auto* sink = hoverSink.load())
        sink->pushHoverEvent(&entry, value, state);
}

std::unique_ptr<SecondGenerationHandler> MidiDeviceHandler::createSecondGenerationHandler(MidiDeviceEntry& entry)
{
    // Null without a factory; the entry checks for that before it begins a second-generation
    // handshake.
    return secondGenerationFactory ? secondGenerationFactory(entry) : nullptr;
}

std::unique_ptr<DirectLink> MidiDeviceHandler::createDirectLink(MidiDeviceEntry& entry)
{
    return directLinkFactory ? directLinkFactory(entry) : nullptr;
}

void MidiDeviceHandler::callAfterDelay(int ms, std::function<void()> work)
{
    environment.callAfterDelay(ms, std::move(work));
}

template <typename Function>
void MidiDeviceHandler::forEachSecondGenerationHandler(Function&& function)
{
    // Reaches only entries already marked as second generation at the time of the call. Nothing is
    // stored for later, so a device that finishes its handshake afterwards does not get the
    // command. The snapshot keeps each entry alive while its handler runs.
    const auto list = snapshot();
    for (auto* entry : *list)
        if (entry->getIsV2())
            if (auto* handler = entry->getV2Handler())
                function(*handler);
}

void MidiDeviceHandler::updateDeviceInformation()
{
    forEachSecondGenerationHandler([](SecondGenerationHandler& handler) { handler.updateDeviceInformation(); });
}

void MidiDeviceHandler::sendSessionRequest(const uint8_t* bytes, uint32_t length)
{
    forEachSecondGenerationHandler([&](SecondGenerationHandler& handler) { handler.sendSessionRequest(bytes, length); });
}

void MidiDeviceHandler::startFota(const uint8_t* image, uint32_t length, int32_t kind, int32_t version)
{
    forEachSecondGenerationHandler([&](SecondGenerationHandler& handler) {
        // The conversion keeps the bit pattern, so a version of -1 is passed on as 4294967295.
        handler.startFOTA(image, length, kind, static_cast<uint32_t>(version));
    });
}

void MidiDeviceHandler::connectToRawBLE()
{
    forEachSecondGenerationHandler([](SecondGenerationHandler& handler) { handler.connectToRawBLE(); });
}

void MidiDeviceHandler::setPedalPlayingStyle(bool heelUp, int32_t a, int32_t b, int32_t c)
{
    forEachSecondGenerationHandler([&](SecondGenerationHandler& handler) { handler.setPedalPlayingStyle(heelUp, a, b, c); });
}

void MidiDeviceHandler::setHaptics(int32_t strength)
{
    forEachSecondGenerationHandler([&](SecondGenerationHandler& handler) { handler.setHaptics(strength); });
}

void MidiDeviceHandler::setPedalDrumkitRole(int32_t role, int32_t pedal)
{
    forEachSecondGenerationHandler([&](SecondGenerationHandler& handler) { handler.setPedalDrumkitRole(role, pedal); });
}

void MidiDeviceHandler::setAlgorithm(int32_t algorithm)
{
    // Only the lowest eight bits are passed on: 257 becomes 1 and -1 becomes 255.
    const auto lowByte = static_cast<uint8_t>(algorithm & 0xFF);
    forEachSecondGenerationHandler([&](SecondGenerationHandler& handler) { handler.setAlgorithm(lowByte); });
}

void MidiDeviceHandler::setDrumKitPad(int32_t padIndex, int32_t note0, int32_t note1, int32_t note2, int32_t note3,
                                      int32_t leftX, int32_t leftY, int32_t leftZ, int32_t rightX, int32_t rightY,
                                      int32_t rightZ, int32_t radius, int32_t flags, bool enabled)
{
    forEachSecondGenerationHandler([&](SecondGenerationHandler& handler) {
        handler.setDrumKitPadV2(padIndex, note0, note1, note2, note3, leftX, leftY, leftZ, rightX, rightY, rightZ, radius,
                                flags, enabled);
    });
}

void MidiDeviceHandler::shutdown()
{
    // Cleared first, so that closing the devices no longer reaches any listener. A second call is
    // harmless to the list, which is then already empty; the destructor relies on this after an
    // explicit shutdown.
    listeners.clear();
    const juce::ScopedLock lock(deviceListLock);
    for (auto* entry : entries)
    {
        // Entries can outlive the list through other references, so each is detached and its ports
        // are stopped here instead of leaving that to its destructor.
        entry->removeListener(this);
        if (auto* input = entry->getMidiInput())
            input->stop();
        if (auto* output = entry->getMidiOutput())
        {
            output->stopBackgroundThread();
            output->clearAllPendingMessages();
        }
    }
    entries.clear();
    // Until this replaces the published list, that list still holds a reference to each entry.
    publish();
}

} // namespace tambrix
