/*
 * Turns MIDI and direct calls into drum voices and mixes them into the device's output. An input
 * message takes two paths: through midiCollector to the audio callback, which sounds it by way of
 * noteOn, and through eventQueue to handleAsyncUpdate, which tells the listeners. The
 * synthesiser's own lock guards voices, sounds, assignments, the random generator and
 * matchingSounds; eventQueueLock guards the queue and drainPending. initialize must run before
 * notes can sound, since noteOn gives up when it finds no voice.
 */
#include "TambrixSynth.h"

#include "PadTriggerGate.h"

#include "Synth/ElectronicKitPartNotes.h"
#include "Synth/HiHatPedalMapping.h"
#include "Synth/RenderedAudioSink.h"
#include "Synth/SynthDeviceDirectory.h"
#include "Synth/TambrixSamplerSound.h"
#include "Synth/TambrixSynthesiserVoice.h"

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Set by the constructor and emptied by the destructor, so getInstance() gives null outside that
// span.
std::atomic<TambrixSynth*> processInstance{nullptr};

constexpr int pedalController = 4;
constexpr int legacyErrorController = 21;
constexpr int pedalHiHat = 44;

bool isPlayableNote(int note)
{
    // The semi-open hi-hat is accepted by its own test, whatever number it has.
    return (note >= 0 && note <= 127) || note == HiHatPedalMapping::semiOpenHiHat;
}

} // namespace

TambrixSynth::TambrixSynth(InputMidiCollector::Clock midiClock) : midiCollector(renderSampleRate, std::move(midiClock))
{
    processInstance = this;
    // Room is reserved here because both containers are refilled on the audio thread. Clearing
    // them keeps the storage, so blocks and matches within these sizes need no allocation.
    blockMidi.ensureSize(4096);
    matchingSounds.ensureStorageAllocated(512);
}

TambrixSynth::~TambrixSynth()
{
    // Comes first, so that no queued update reaches an object being taken apart.
    cancelPendingUpdate();
    shutdown();
    TambrixSynth* self = this;
    // Clears the pointer only if it still names this object; an instance created later stays
    // registered.
    processInstance.compare_exchange_strong(self, nullptr);
}

TambrixSynth* TambrixSynth::getInstance()
{
    return processInstance;
}

void TambrixSynth::addListener(Listener* listener)
{
    // Null and repeated listeners are ignored, so a listener added twice still hears each event
    // once.
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere(listener);
}

void TambrixSynth::setRecorder(RenderedAudioSink* newRecorder)
{
    recorder = newRecorder;
}

void TambrixSynth::setDeviceDirectory(SynthDeviceDirectory* directory)
{
    deviceDirectory = directory;
}

void TambrixSynth::initialize()
{
    // addVoice takes ownership. A second call without shutdown would add another 128 voices.
    for (int i = 0; i < voiceCount; ++i)
        addVoice(new TambrixSynthesiserVoice());
}

void TambrixSynth::shutdown()
{
    listeners.clear();
    // One hold of the lock covers both removals, so no block is rendered between them. The lock is
    // re-entrant, so the base class methods may take it again.
    const juce::ScopedLock sl(lock);
    clearVoices();
    clearSounds();
}

void TambrixSynth::releaseSounds()
{
    // The array is shared because the job is a copyable function: the last copy of the pointer
    // keeps it alive until the job has run.
    auto taken = std::make_shared<juce::ReferenceCountedArray<juce::SynthesiserSound>>();
    {
        const juce::ScopedLock sl(lock);
        // Swapping exchanges the arrays' contents without touching a sample, so the lock is held
        // briefly. A voice still playing holds its own reference to its sound.
        taken->swapWith(sounds);
    }
    soundReleaser.addJob([taken] { taken->clear(); });
}

void TambrixSynth::replaceAssignments(const KitPartAssignmentList& newAssignments)
{
    const juce::ScopedLock sl(lock);
    assignments = newAssignments;
}

void TambrixSynth::setRandomSeed(juce::int64 seed)
{
    const juce::ScopedLock sl(lock);
    random.setSeed(seed);
}

float TambrixSynth::getPanLevel(int)
{
    // no note has a pan position of its own: every sample plays as recorded
    return 0.5f;
}

float TambrixSynth::getGainLevel(int)
{
    return 1.0f;
}

int TambrixSynth::applyAssignmentsMapping(int note) const
{
    // The atomic is read once, so the value tested is the value returned even if another thread
    // changes it in between.
    if (const int started = assignmentStartedNote; started != 0)
        return started;
    // the device is not compared: an assignment maps its note from every device
    for (const auto* assignment : assignments)
        if (assignment->midiNote == note)
            if (const auto mapped = ElectronicKitPartNotes::noteForPart(assignment->assignmentPartId))
                return *mapped;
    // Reached when no assignment names the note, or when those that do have a part without a note;
    // such an assignment is passed over and the search goes on.
    return note;
}

int TambrixSynth::mapInputNote(int note) const
{
    const int mapped = applyAssignmentsMapping(note);
    // The assignment is applied before the pedal, as in noteOn. During an override the pedal is
    // left out, so the listener gets exactly the overriding note.
    return assignmentStartedNote == 0 ? HiHatPedalMapping::map(mapped, hiHatPedalValue) : mapped;
}

float TambrixSynth::gainForChannel(int channel) const
{
    if (channel == guideChannel)
        return guideGain;
    if (channel == metronomeChannel)
        return metronomeGain;
    // Every channel but 11 and 12 ends here, including a negative one, which noteOn has already
    // made positive.
    return masterGain;
}

void TambrixSynth::chokeOpenHiHats()
{
    // Both notes are needed: a voice keeps the note it was started with, even where a semi-open
    // hit borrowed an open sample.
    chokeNote(HiHatPedalMapping::openHiHat, 0.0f, true);
    chokeNote(HiHatPedalMapping::semiOpenHiHat, 0.0f, true);
}

void TambrixSynth::chokeNote(int note, float, bool choke)
{
    // noteOn arrives here already holding this lock, which works because it is re-entrant.
    const juce::ScopedLock sl(lock);
    for (auto* voice : voices)
        if (auto* drumVoice = dynamic_cast<TambrixSynthesiserVoice*>(voice); drumVoice != nullptr
                                                                            && drumVoice->getNote() == note)
            drumVoice->choke(0.0f, choke);
}

void TambrixSynth::noteOn(int midiChannel, int midiNoteNumber, float velocity)
{
    // The sign only selects the mapping: -10 plays on channel 10 with its note unmapped, while 0
    // is refused.
    const int channel = std::abs(midiChannel);
    if (channel < 1 || channel > 16 || !isPlayableNote(midiNoteNumber)) {
        // never from the audio thread: collected MIDI always carries valid channels and notes
        juce::Logger::writeToLog("TambrixSynth: note-on ignored, channel " + juce::String(midiChannel) + " note "
                                 + juce::String(midiNoteNumber) + " is out of range");
        return;
    }

    // Held until the voice has started, so the assignments, the sounds and the chosen sample
    // cannot change midway.
    const juce::ScopedLock sl(lock);
    int note = midiChannel < 0 ? midiNoteNumber : applyAssignmentsMapping(midiNoteNumber);
    // Tested after the assignment but before the pedal mapping. The choke happens even if no
    // sample matches the new note.
    if (note == HiHatPedalMapping::closedHiHat || note == pedalHiHat)
        chokeOpenHiHats();
    if (assignmentStartedNote == 0)
        note = HiHatPedalMapping::map(note, hiHatPedalValue);

    // Refills matchingSounds with raw pointers, which are valid while the lock keeps the sounds in
    // place.
    auto collect = [this, channel, velocity](int soundNote) {
        matchingSounds.clearQuick();
        for (auto* sound : sounds)
            if (auto* sample = dynamic_cast<TambrixSamplerSound*>(sound); sample != nullptr
                                                                          && sample->appliesToNote(soundNote)
                                                                          && sample->appliesToChannel(channel)
                                                                          && sample->appliesToVelocity(velocity))
                matchingSounds.add(sample);
    };
    collect(note);
    // a kit without semi-open samples plays an open one; the voice still carries the semi-open note
    if (matchingSounds.isEmpty() && note == HiHatPedalMapping::semiOpenHiHat)
        collect(HiHatPedalMapping::openHiHat);
    if (matchingSounds.isEmpty())
        return;

    // nextInt(3) gives 0, 1 or 2. A single match draws no random number, so with a fixed seed only
    // real choices advance the sequence.
    auto* sound = matchingSounds.size() == 1 ? matchingSounds.getFirst()
                                             : matchingSounds[random.nextInt(matchingSounds.size())];
    auto* voice = dynamic_cast<TambrixSynthesiserVoice*>(findFreeVoice(sound, channel, note, false));
    if (voice == nullptr)
        return;  // every voice busy: no voice is stolen, so a sounding sample is never cut off
    // Velocity and gain go in before startVoice, because the voice's startNote ignores the
    // velocity passed to it. The channel's gain is taken now: moving a master gain later affects
    // new hits, not this one.
    voice->setVelocity(velocity);
    voice->setMasterGain(gainForChannel(channel));
    startVoice(voice, sound, channel, note, velocity);
}

// Overridden as empty so that the base class does not stop the voices of the note.
void TambrixSynth::noteOff(int, int, float, bool) {}

void TambrixSynth::handleMidiEvent(const juce::MidiMessage& message)
{
    // JUCE's float velocity multiplies by a rounded 1/127, which for some velocities (9, 13, 18, ...) lands
    // just below velocity / 127, so a hit at the low end of a sample's range would fall between two layers
    // and stay silent. Dividing matches the ranges' ends exactly.
    if (message.isNoteOn()) {
        // JUCE does not count a note-on of velocity 0 as a note-on, so that one goes to the base
        // class and ends in the empty noteOff.
        noteOn(message.getChannel(), message.getNoteNumber(), static_cast<float>(message.getVelocity()) / 127.0f);
        return;
    }
    juce::Synthesiser::handleMidiEvent(message);
}

void TambrixSynth::handleIncomingMidiMessage(const juce::String& deviceName, juce::MidiInput*,
                                             const juce::MidiMessage& message)
{
    // Goes to the collector first, so the sound does not wait for the message thread.
    midiCollector.add(message);

    auto eventOf = [&](int kind) {
        AsyncMidiEvent event;
        event.kind = kind;
        event.deviceName = deviceName;
        event.channel = message.getChannel();
        event.timeStamp = message.getTimeStamp();
        return event;
    };
    // Note 0 is still collected for the audio path but is not reported to the listeners.
    if (message.isNoteOn() && message.getNoteNumber() > 0) {
        AsyncMidiEvent event = eventOf(AsyncMidiEvent::noteOn);
        event.note = message.getNoteNumber();
        // Listeners get the MIDI value itself, so a full hit is 127.0 here, while noteOn takes
        // 1.0.
        event.velocity = static_cast<float>(message.getVelocity());
        pushAsyncMidiEvent(event);
    }
    if (message.isController()) {
        AsyncMidiEvent event = eventOf(AsyncMidiEvent::controllerChange);
        event.controller = message.getControllerNumber();
        event.controllerValue = message.getControllerValue();
        pushAsyncMidiEvent(event);
        // Called directly on this thread, without waiting for the queue.
        if (event.controller == legacyErrorController && deviceDirectory != nullptr)
            deviceDirectory->routeLegacyError(deviceName, event.controllerValue);
    }
    if (message.isSysEx() && deviceDirectory != nullptr)
        deviceDirectory->routeSysex(deviceName, message.getSysExData(), message.getSysExDataSize());
}

void TambrixSynth::pushAsyncMidiEvent(const AsyncMidiEvent& event)
{
    const juce::ScopedLock sl(eventQueueLock);
    eventQueue.push_back(event);
    // One update serves a whole burst: while a drain is pending, later events are just appended.
    if (!drainPending) {
        drainPending = true;
        triggerAsyncUpdate();
    }
}

void TambrixSynth::handleAsyncUpdate()
{
    for (;;) {
        AsyncMidiEvent event;
        {
            const juce::ScopedLock sl(eventQueueLock);
            // The empty test and the reset share one hold of the lock. An event pushed just
            // afterwards therefore finds drainPending false and triggers a new update, and none is
            // left lying in the queue.
            if (eventQueue.empty()) {
                drainPending = false;
                return;
            }
            event = std::move(eventQueue.front());
            eventQueue.pop_front();
        }
        // listener calls are made with the queue unlocked; with no listener an event has no effect
        if (!listeners.isEmpty())
            handleQueuedEvent(event);
    }
}

void TambrixSynth::handleQueuedEvent(const AsyncMidiEvent& event)
{
    switch (event.kind) {
    case AsyncMidiEvent::noteOn: {
        const juce::String address = deviceDirectory != nullptr ? deviceDirectory->macAddressOf(event.deviceName)
                                                                : juce::String();
        // Uses the pedal value left by the controller events queued earlier, so the order of the
        // queue matters.
        const int note = mapInputNote(event.note);
        forEachListener([&](Listener& l) { l.handleNoteOn(address, event.channel, note, event.velocity, event.timeStamp); });
        break;
    }
    case AsyncMidiEvent::controllerChange:
        if (event.controller == pedalController) {
            // a first-generation sensor reports its pedal the other way round: stored as value - 128
            const bool fromSensor = deviceDirectory != nullptr && deviceDirectory->hasFirmwareVersion(event.deviceName);
            // A sensor's 127 becomes -1 and its 0 becomes -128, the value the pedal starts with;
            // another device's 127 stays 127. The listeners below still get the raw value.
            hiHatPedalValue = fromSensor ? event.controllerValue - 128 : event.controllerValue;
        }
        forEachListener([&](Listener& l) {
            l.handleControllerMessage(event.deviceName, event.channel, event.controller, event.controllerValue,
                                      event.timeStamp);
        });
        break;
    case AsyncMidiEvent::hoverChange:
        forEachListener([&](Listener& l) { l.handleHoverStateChanged(event.device.get(), event.hoverValue, event.hoverStateValue); });
        break;
    default:
        break;
    }
}

template <typename Call>
void TambrixSynth::forEachListener(Call&& call)
{
    // the last added first; the size is read again each time, so a listener may leave during the calls
    for (int i = listeners.size(); --i >= 0;) {
        // If the call for index 2 of three listeners empties the list, indexes 1 and 0 are skipped
        // here instead of being read past the end.
        if (i >= listeners.size())
            continue;
        call(*listeners.getUnchecked(i));
    }
}

void TambrixSynth::handleAvailableMidiDevicesUpdated(const MidiDeviceEntryList& devices)
{
    forEachListener([&](Listener& l) { l.handleAvailableMidiDevicesUpdated(devices); });
}

void TambrixSynth::handleHoverStateChanged(MidiDeviceEntry* device, int value, int state)
{
    // Calls the listeners on the caller's thread; a hoverChange event pushed to the queue reaches
    // them on the message thread instead.
    forEachListener([&](Listener& l) { l.handleHoverStateChanged(device, value, state); });
}

void TambrixSynth::handleSamplerSoundLoaded(TambrixSamplerSound* sound)
{
    if (sound != nullptr)
        addSound(sound);
}

void TambrixSynth::handleDrumkitLoaded(double progress)
{
    forEachListener([&](Listener& l) { l.handleDrumkitLoaded(progress); });
}

void TambrixSynth::handleLogMessage(const juce::String& message)
{
    forEachListener([&](Listener& l) { l.handleLogMessage(message); });
}

void TambrixSynth::audioDeviceIOCallbackWithContext(const float* const*, int, float* const* outputChannelData,
                                                    int numOutputChannels, int numSamples,
                                                    const juce::AudioIODeviceCallbackContext&)
{
    // Returning here leaves the collected MIDI in place for a later block.
    if (numOutputChannels <= 0 || numSamples <= 0)
        return;
    // Before the lock and the block's voices: a key being handled now still starts in this block.
    if (const PadTriggerGate* gate = padTriggers.load(std::memory_order_acquire))
        gate->waitForKey(1000.0 * numSamples / renderSampleRate);
    // refers to the device's channels: no allocation on the audio thread
    juce::AudioBuffer<float> output(outputChannelData, numOutputChannels, numSamples);
    // Voices add to what the buffer holds, so old contents would be mixed into the sound.
    output.clear();
    // the collector appends: last block's notes must not start again
    blockMidi.clear();
    midiCollector.removeNextBlockOfMessages(blockMidi, numSamples);
    // The base class takes the lock and renders up to each event's position before handling it, so
    // a hit starts within the block and not at its edge.
    renderNextBlock(output, blockMidi, 0, numSamples);
    // Loaded once, so the pointer tested is the one called. The sink runs after rendering and gets
    // the finished mix.
    if (auto* sink = recorder.load())
        sink->write(outputChannelData, numSamples);
}

void TambrixSynth::audioDeviceAboutToStart(juce::AudioIODevice* device)
{
    if (device == nullptr)
        return;
    const juce::String report = describeDevice(*device);
    forEachListener([&](Listener& l) { l.handleLogMessage(report); });
    midiCollector.restart();
    // JUCE needs a rate before it renders. The fixed one is given because voices step one stored
    // sample per output sample; the device's own rate goes to the listeners alone.
    setCurrentPlaybackSampleRate(renderSampleRate);
    const double deviceRate = device->getCurrentSampleRate();
    forEachListener([&](Listener& l) { l.handleSampleRateUpdate(deviceRate); });
}

void TambrixSynth::audioDeviceStopped() {}

juce::String TambrixSynth::describeDevice(juce::AudioIODevice& device)
{
    // Two names A and B become "[A][B]"; an empty list reads "none".
    auto bracketed = [](const juce::StringArray& names) {
        juce::String text;
        for (const auto& name : names)
            text << "[" << name << "]";
        return text.isEmpty() ? juce::String("none") : text;
    };
    juce::String rates;
    for (double rate : device.getAvailableSampleRates())
        rates << "[" << juce::String(juce::roundToInt(rate)) << "]";

    juce::StringArray lines;
    lines.add("************** WELCOME TO TAMBRIX 2.0.1 ****************");
    lines.add("Device: " + device.getName());
    lines.add("Available samplerates: " + rates);
    lines.add("Current samplerate: " + juce::String(juce::roundToInt(device.getCurrentSampleRate())));
    lines.add("Bit depth: " + juce::String(device.getCurrentBitDepth()));
    lines.add("Built in output latencty (samples): " + juce::String(device.getOutputLatencyInSamples()));
    lines.add("Current buffer size (samples): " + juce::String(device.getCurrentBufferSizeSamples()));
    lines.add("Available output channels: " + bracketed(device.getOutputChannelNames()));
    lines.add("Available input channels: " + bracketed(device.getInputChannelNames()));
    // the engine has no display of its own to describe (no GUI module), so the screen line is left out
    lines.add(juce::String::repeatedString("*", 54));
    return lines.joinIntoString("\r\n");
}
