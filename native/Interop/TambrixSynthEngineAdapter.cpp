/*
 * Joins the sampler synthesiser to the facade in both directions. Calls from the facade go down to
 * `synthesiser` almost unchanged, while device input reaches it through `router`. Reports come
 * back up through the private listener methods, which convert device entries into engine devices
 * where needed and hand them to the registered listeners. The constructor only wires the objects
 * together; device input starts with initialize.
 */
#include "TambrixSynthEngineAdapter.h"

#include "MidiDeviceEntryEngineDevice.h"

#include <algorithm>

TambrixSynthEngineAdapter::TambrixSynthEngineAdapter(tambrix::MidiDeviceHandler& deviceHandler,
                                                     RenderedAudioSink* recorder)
    : devices(deviceHandler)
{
    synthesiser.addListener(this);
    synthesiser.setRecorder(recorder);
    synthesiser.setDeviceDirectory(&router);
}

TambrixSynthEngineAdapter::~TambrixSynthEngineAdapter()
{
    // No input may reach the synthesiser once it starts going away.
    router.disconnect();
    // The directory is `router`, which is destroyed before the synthesiser because it is declared
    // after it, so the synthesiser must let go of the pointer here.
    synthesiser.setDeviceDirectory(nullptr);
}

void TambrixSynthEngineAdapter::addListener(SynthesiserListener* listener)
{
    // Null is ignored, and so is a listener already present: one added twice still gets each
    // report once.
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void TambrixSynthEngineAdapter::initialize()
{
    // The synthesiser is set up first, because notes may arrive as soon as the router is
    // connected.
    synthesiser.initialize();
    router.connect();
}

void TambrixSynthEngineAdapter::noteOn(int channel, int note, float velocity)
{
    synthesiser.noteOn(channel, note, velocity);
}

void TambrixSynthEngineAdapter::setAssignmentStartedNote(int note) { synthesiser.setAssignmentStartedNote(note); }

void TambrixSynthEngineAdapter::clearSounds()
{
    // The synthesiser's own lock guards its sound list against the audio thread and every note-on.
    synthesiser.releaseSounds();
}

void TambrixSynthEngineAdapter::setKitPartAssignments(std::vector<KitPartAssignment> assignments)
{
    KitPartAssignmentList list;
    // Inside this class the plain name means EngineSynthesiser's struct; the leading `::` picks
    // the synthesiser's own type. An empty vector makes an empty list, which replaces the old
    // assignments just the same.
    for (const auto& assignment : assignments)
        list.add(new ::KitPartAssignment(assignment.deviceName, assignment.assignmentPartId, assignment.midiNote));
    synthesiser.replaceAssignments(list);
}

void TambrixSynthEngineAdapter::setMetronomeGainMaster(float gain) { synthesiser.setMetronomeGainMaster(gain); }

void TambrixSynthEngineAdapter::setGainMaster(float gain) { synthesiser.setGainMaster(gain); }

void TambrixSynthEngineAdapter::setGuideGainMaster(float gain) { synthesiser.setGuideGainMaster(gain); }

template <typename Call> void TambrixSynthEngineAdapter::forEachListener(Call&& call)
{
    // The listener added last is called first. No lock is held, so a callback must not add a
    // listener: a growing vector would invalidate these iterators.
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        call(**it);
}

void TambrixSynthEngineAdapter::handleDrumkitLoaded(double progress)
{
    forEachListener([&](SynthesiserListener& l) { l.handleDrumkitLoaded(progress); });
}

void TambrixSynthEngineAdapter::handleAvailableMidiDevicesUpdated(const MidiDeviceEntryList& entries)
{
    // Converted once for all; each listener then gets its own copy of the list, as the parameter
    // is taken by value.
    const auto list = MidiDeviceEntryEngineDevice::listOf(entries);
    forEachListener([&](SynthesiserListener& l) { l.handleAvailableMidiDevicesUpdated(list); });
}

void TambrixSynthEngineAdapter::handleDevicesEmpty()
{
    forEachListener([](SynthesiserListener& l) { l.handleDevicesEmpty(); });
}

void TambrixSynthEngineAdapter::handleHoverStateChanged(MidiDeviceEntry* device, int value, int state)
{
    // The queued event holds a bare pointer: the entry is used only while the device list still holds it.
    const auto listed = MidiDeviceEntryEngineDevice::listed(devices, device);
    forEachListener([&](SynthesiserListener& l) { l.handleHoverStateChanged(listed.get(), value, state); });
}

void TambrixSynthEngineAdapter::handleNoteOn(const juce::String& deviceAddress, int channel, int note,
                                             float velocity, double time)
{
    forEachListener([&](SynthesiserListener& l) { l.handleNoteOn(deviceAddress, channel, note, velocity, time); });
}

void TambrixSynthEngineAdapter::handleControllerMessage(const juce::String& deviceName, int channel, int controller,
                                                        int value, double time)
{
    forEachListener(
        [&](SynthesiserListener& l) { l.handleControllerMessage(deviceName, channel, controller, value, time); });
}

void TambrixSynthEngineAdapter::handleLogMessage(const juce::String& message)
{
    forEachListener([&](SynthesiserListener& l) { l.handleLogMessage(message); });
}

void TambrixSynthEngineAdapter::handleSampleRateUpdate(double sampleRate)
{
    forEachListener([&](SynthesiserListener& l) { l.handleSampleRateUpdate(sampleRate); });
}
