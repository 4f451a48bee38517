/*
 * Wraps the standard engine parts so that a benchmark can observe the real engine. Calls to the
 * synthesiser pass through a wrapper that writes them to the log, and the synthesiser's audio
 * callback is replaced by the watch, which renders it and notes when sound comes out. The other
 * parts come from the standard factory as they are. The synthesiser has to be created before the
 * sample loader and the audio output, because both use the pointer to the real one that is kept
 * then.
 */
#include "ObservedEngineParts.h"

#include "Interop/StandardEngineParts.h"
#include "Interop/TambrixSynthEngineAdapter.h"

namespace {

// "synth.name(a,b)", as the recording parts write their calls.
std::string formatted(const char* name, std::initializer_list<double> arguments)
{
    std::string entry = "synth.";
    entry += name;
    entry += '(';
    // Empty before the first argument and a comma from then on, so an empty list gives
    // "synth.clearSounds()".
    const char* separator = "";
    for (const double argument : arguments)
    {
        entry += separator;
        entry += juce::String(argument).toStdString();
        separator = ",";
    }
    entry += ')';
    return entry;
}

// The real synthesiser, each call written to the log before it goes on.
class LoggedSynthesiser : public EngineSynthesiser
{
public:
    LoggedSynthesiser(std::unique_ptr<EngineSynthesiser> real, EngineCallLog& log) : real(std::move(real)), log(log) {}

    // Set-up calls such as this one are passed on without an entry, so they do not count for a
    // caller that waits for the log to grow.
    void addListener(SynthesiserListener* listener) override { real->addListener(listener); }
    void initialize() override { real->initialize(); }
    juce::AudioIODeviceCallback* audioCallback() override { return real->audioCallback(); }

    void noteOn(int channel, int note, float velocity) override
    {
        // Written after the note-on: the observation must not delay the sound it observes.
        real->noteOn(channel, note, velocity);
        // The benchmarks stop their clock when this entry appears, so their latency includes the
        // whole of the real note-on.
        log.add(formatted("noteOn", { double(channel), double(note), velocity }));
    }
    void setAssignmentStartedNote(int note) override
    {
        log.add(formatted("setAssignmentStartedNote", { double(note) }));
        real->setAssignmentStartedNote(note);
    }
    void clearSounds() override
    {
        log.add(formatted("clearSounds", {}));
        real->clearSounds();
    }
    void setKitPartAssignments(std::vector<KitPartAssignment> assignments) override
    {
        // Only the number of assignments is logged, and it is read before the vector is moved away
        // on the next line.
        log.add(formatted("setKitPartAssignments", { double(assignments.size()) }));
        real->setKitPartAssignments(std::move(assignments));
    }
    void setPadTriggerGate(const PadTriggerGate* gate) override { real->setPadTriggerGate(gate); }
    void setMetronomeGainMaster(float gain) override
    {
        log.add(formatted("setMetronomeGainMaster", { gain }));
        real->setMetronomeGainMaster(gain);
    }
    void setGainMaster(float gain) override
    {
        log.add(formatted("setGainMaster", { gain }));
        real->setGainMaster(gain);
    }
    void setGuideGainMaster(float gain) override
    {
        log.add(formatted("setGuideGainMaster", { gain }));
        real->setGuideGainMaster(gain);
    }

    // Leads past the log to the real synthesiser, for code that needs its concrete type or must
    // leave no entry.
    EngineSynthesiser& inner() { return *real; }

private:
    std::unique_ptr<EngineSynthesiser> real;
    EngineCallLog& log;
};

// The real audio output; the synthesiser's callback is rendered through the watch.
class WatchedAudioOutput : public EngineAudioOutput
{
public:
    WatchedAudioOutput(std::unique_ptr<EngineAudioOutput> real, FirstSoundWatch& watch,
                       juce::AudioIODeviceCallback* synthesiser)
        : real(std::move(real)), watch(watch), synthesiser(synthesiser)
    {
        // Set at construction, so the watch already has its target when it is registered with the
        // real output in the synthesiser's place.
        watch.setTarget(synthesiser);
    }

    void initialise() override { real->initialise(); }
    void addAudioCallback(juce::AudioIODeviceCallback* callback) override { real->addAudioCallback(watched(callback)); }
    void removeAudioCallback(juce::AudioIODeviceCallback* callback) override
    {
        // Needs the same exchange as adding: the real output was given the watch, so removing the
        // synthesiser's own callback would leave the watch registered.
        real->removeAudioCallback(watched(callback));
    }
    void addChangeListener(juce::ChangeListener* listener) override { real->addChangeListener(listener); }
    void removeChangeListener(juce::ChangeListener* listener) override { real->removeChangeListener(listener); }
    bool hasOpenDevice() const override { return real->hasOpenDevice(); }
    juce::AudioDeviceManager::AudioDeviceSetup getAudioDeviceSetup() const override
    {
        return real->getAudioDeviceSetup();
    }
    void setAudioDeviceSetup(const juce::AudioDeviceManager::AudioDeviceSetup& setup) override
    {
        real->setAudioDeviceSetup(setup);
    }
    std::vector<juce::StringArray> outputDeviceNamesByType() override { return real->outputDeviceNamesByType(); }
    juce::Array<int> availableBufferSizes() const override { return real->availableBufferSizes(); }
    void closeAudioDevice() override { real->closeAudioDevice(); }
    void restartLastAudioDevice() override { real->restartLastAudioDevice(); }

private:
    juce::AudioIODeviceCallback* watched(juce::AudioIODeviceCallback* callback)
    {
        // Callbacks other than the synthesiser's go through unwatched. The null check matters when
        // there is no synthesiser: two null pointers would compare equal and a null callback would
        // turn into the watch.
        return callback != nullptr && callback == synthesiser ? &watch : callback;
    }

    std::unique_ptr<EngineAudioOutput> real;
    FirstSoundWatch& watch;
    juce::AudioIODeviceCallback* synthesiser;
};

} // namespace

// The log and the watch are held by reference and belong to the caller, so they must outlive these
// parts and what they create.
ObservedEngineParts::ObservedEngineParts(EngineCallLog& callLog, FirstSoundWatch& soundWatch)
    : standard(std::make_unique<StandardEngineParts>()), log(callLog), watch(soundWatch)
{
}

ObservedEngineParts::~ObservedEngineParts() = default;

EngineDeviceHandler& ObservedEngineParts::deviceHandler() { return standard->deviceHandler(); }

std::unique_ptr<EngineRecorder> ObservedEngineParts::createRecorder() { return standard->createRecorder(); }

std::unique_ptr<EngineSynthesiser> ObservedEngineParts::createSynthesiser(EngineRecorder& recorder)
{
    auto logged = std::make_unique<LoggedSynthesiser>(standard->createSynthesiser(recorder), log);
    // Borrowed: the returned wrapper owns the real synthesiser, so this pointer is good only as
    // long as the caller keeps that wrapper.
    realSynthesiser = &logged->inner();
    return logged;
}

std::unique_ptr<EngineDrumKitConfigurator> ObservedEngineParts::createDrumKitConfigurator()
{
    return standard->createDrumKitConfigurator();
}

std::unique_ptr<EngineSampleLoader> ObservedEngineParts::createSampleLoader(EngineSynthesiser&)
{
    // The standard loader feeds the sampler it made itself.
    return standard->createSampleLoader(*realSynthesiser);
}

std::unique_ptr<EngineSongPlayer> ObservedEngineParts::createSongPlayer(EngineSynthesiser& synthesiser)
{
    // Unlike the loader, the player gets the synthesiser it was called with, so what it calls on a
    // logging wrapper still reaches the log.
    return standard->createSongPlayer(synthesiser);
}

std::unique_ptr<EngineMidiFileLoader> ObservedEngineParts::createMidiFileLoader()
{
    return standard->createMidiFileLoader();
}

std::unique_ptr<EngineAudioOutput> ObservedEngineParts::createAudioOutput()
{
    // Without a synthesiser created earlier the callback is null, and the output then works but
    // the watch is never put in.
    auto watched = std::make_unique<WatchedAudioOutput>(standard->createAudioOutput(), watch,
        realSynthesiser != nullptr ? realSynthesiser->audioCallback() : nullptr);
    // Kept as a plain pointer for later access to the output, which the caller owns.
    output = watched.get();
    return watched;
}

void ObservedEngineParts::stopAllSounds()
{
    // The cast is tried on the real synthesiser, as the wrapper is of another type; with a
    // different synthesiser or none it gives null and nothing happens. Channel 0 means all
    // channels and false cuts the voices without a tail. The call goes past the wrapper, so it
    // leaves no entry in the log.
    if (auto* sampler = dynamic_cast<TambrixSynthEngineAdapter*>(realSynthesiser))
        sampler->synth().allNotesOff(0, false);
}
