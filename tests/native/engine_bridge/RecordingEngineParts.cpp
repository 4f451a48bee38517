/*
 * Provides engine parts that do no audio or device work but write the calls they receive as text
 * into one shared EngineCallLog, which lets a test compare the order of calls across all parts.
 * RecordingEngineParts creates them and passes on the log. Parts that take listeners also get a
 * reference to the RecordingEngineParts object and store the listener there, so a test can raise
 * events itself. The log and that object must therefore outlive the parts made from them.
 */
#include "RecordingEngineParts.h"

#include <sstream>

namespace {

// Ends the recursion of the template below. It has to be declared first, since the lookup inside
// the template would not find it further down.
void append(std::ostringstream&) {}

// Writes the first argument and calls itself for the rest. Text is converted to std::string and a
// bool is written as a word; other values use the stream's default format, so 0.7f gives "0.7" and
// 1.0 gives "1".
template <typename First, typename... Rest> void append(std::ostringstream& out, const First& first, const Rest&... rest)
{
    if constexpr (std::is_same_v<First, juce::String>)
        out << first.toStdString();
    else if constexpr (std::is_same_v<First, bool>)
        out << (first ? "true" : "false");
    else
        out << first;
    // Adds a comma only when another argument follows, so the list has no trailing one.
    if constexpr (sizeof...(rest) > 0)
        out << ",";
    append(out, rest...);
}

// Builds the log text for a call: the name "synth.noteOn" with -12, 75 and 0.7f gives
// "synth.noteOn(-12,75,0.7)". Tests compare these strings exactly, so a change of format here
// breaks their expectations.
template <typename... Args> std::string call(const char* name, const Args&... args)
{
    std::ostringstream out;
    out << name << "(";
    append(out, args...);
    out << ")";
    return out.str();
}

// Uses the buffer's own size and needs no terminating zero. An empty buffer gives empty text,
// which is how a missing vocal track appears as "(,i)".
std::string bufferText(const EngineBuffer& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size());
}

class RecordingRecorder : public EngineRecorder
{
public:
    RecordingRecorder(EngineCallLog& log, juce::String path) : log(log), path(std::move(path)) {}
    void initialize() override { log.add("recorder.initialize()"); }
    void prepareRecording() override { log.add("recorder.prepareRecording()"); }
    void startRecording() override { log.add("recorder.startRecording()"); }
    // Returns the path this recorder was built with. Changing recordingPath in the parts after the
    // recorder exists has no effect on it.
    juce::String stopRecording() override
    {
        log.add("recorder.stopRecording()");
        return path;
    }

private:
    EngineCallLog& log;
    juce::String path;
};

class RecordingSynthesiser : public EngineSynthesiser
{
public:
    RecordingSynthesiser(RecordingEngineParts& parts) : parts(parts), log(parts.log) {}
    // Hands the listener to the parts object, where the test can call it. A second listener
    // replaces the first.
    void addListener(SynthesiserListener* listener) override
    {
        log.add("synth.addListener()");
        parts.synthesiserListener = listener;
    }
    void initialize() override { log.add("synth.initialize()"); }
    // Returns the address of an object owned by the parts and leaves no log entry.
    juce::AudioIODeviceCallback* audioCallback() override { return &parts.synthesiserCallback; }
    void noteOn(int channel, int note, float velocity) override { log.add(call("synth.noteOn", channel, note, velocity)); }
    void setAssignmentStartedNote(int note) override { log.add(call("synth.setAssignmentStartedNote", note)); }
    void clearSounds() override { log.add("synth.clearSounds()"); }
    // Writes each assignment in its own brackets, for example "[KV1 a,2,38]" for device name, part
    // id and note. An empty list gives "synth.setKitPartAssignments()".
    void setKitPartAssignments(std::vector<KitPartAssignment> assignments) override
    {
        std::ostringstream out;
        for (const auto& a : assignments)
            out << "[" << a.deviceName.toStdString() << "," << a.assignmentPartId << "," << a.midiNote << "]";
        log.add("synth.setKitPartAssignments(" + out.str() + ")");
    }
    void setMetronomeGainMaster(float gain) override { log.add(call("synth.setMetronomeGainMaster", gain)); }
    void setGainMaster(float gain) override { log.add(call("synth.setGainMaster", gain)); }
    void setGuideGainMaster(float gain) override { log.add(call("synth.setGuideGainMaster", gain)); }

private:
    RecordingEngineParts& parts;
    EngineCallLog& log;
};

class RecordingConfigurator : public EngineDrumKitConfigurator
{
public:
    explicit RecordingConfigurator(EngineCallLog& log) : log(log) {}
    void setupDrumKit(const juce::String& json, const juce::String& address) override
    {
        log.add(call("configurator.setupDrumKit", json, address));
    }

private:
    EngineCallLog& log;
};

class RecordingSampleLoader : public EngineSampleLoader
{
public:
    explicit RecordingSampleLoader(EngineCallLog& log) : log(log) {}
    void loadInstruments(const juce::String& json) override { log.add(call("sampleLoader.loadInstruments", json)); }

private:
    EngineCallLog& log;
};

class RecordingSongPlayer : public EngineSongPlayer
{
public:
    RecordingSongPlayer(RecordingEngineParts& parts) : parts(parts), log(parts.log) {}
    // Stores the listener in the parts and calls nothing on it, so song events reach the engine
    // only when a test raises them.
    void addListener(SongPlayerListener* listener) override
    {
        log.add("songPlayer.addListener()");
        parts.songPlayerListener = listener;
    }
    void setTutorial(bool tutorial) override { log.add(call("songPlayer.setTutorial", tutorial)); }
    void loadMusicFiles(EngineBuffer vocal, EngineBuffer instrumental) override
    {
        log.add(call("songPlayer.loadMusicFiles", bufferText(vocal), bufferText(instrumental)));
    }
    void playSong() override { log.add("songPlayer.playSong()"); }
    void pauseSong() override { log.add("songPlayer.pauseSong()"); }
    void stopSong() override { log.add("songPlayer.stopSong()"); }
    void stopSongWithFadeOut(int length) override { log.add(call("songPlayer.stopSongWithFadeOut", length)); }
    void startTutorialCrossFade() override { log.add("songPlayer.startTutorialCrossFade()"); }
    void setSongPosition(double seconds) override { log.add(call("songPlayer.setSongPosition", seconds)); }
    void setSongSection(double start, double duration) override
    {
        log.add(call("songPlayer.setSongSection", start, duration));
    }
    void setPlaybackSpeed(double ratio) override { log.add(call("songPlayer.setPlaybackSpeed", ratio)); }
    void setVolume(int track, double gain) override { log.add(call("songPlayer.setVolume", track, gain)); }
    // The vocal callback comes first, then the instrumental one. Both live in the parts object, so
    // their addresses stay the same between calls and a callback added earlier can be found again
    // for removal. The request itself is not logged.
    std::vector<juce::AudioIODeviceCallback*> getAudioCallbacks() override
    {
        return { &parts.vocalTrackCallback, &parts.instrumentalTrackCallback };
    }
    void setSequence(std::unique_ptr<juce::MidiMessageSequence> sequence) override
    {
        // Logs the number of events, or -1 for a null sequence, so null can be told from an empty
        // sequence, which gives 0. The sequence is destroyed when the method returns.
        log.add(call("songPlayer.setSequence", sequence != nullptr ? sequence->getNumEvents() : -1));
    }
    void setTimeSignatures(std::vector<SongTimeSignatureEvent> events) override
    {
        // Only the count is logged; the events themselves are dropped.
        log.add(call("songPlayer.setTimeSignatures", events.size()));
    }
    void setTempos(std::vector<SongTempoEvent> events) override { log.add(call("songPlayer.setTempos", events.size())); }
    void handleSampleRateUpdate(double rate) override { log.add(call("songPlayer.handleSampleRateUpdate", rate)); }

private:
    RecordingEngineParts& parts;
    EngineCallLog& log;
};

class RecordingMidiFileLoader : public EngineMidiFileLoader
{
public:
    RecordingMidiFileLoader(RecordingEngineParts& parts) : parts(parts), log(parts.log) {}
    void addListener(MidiFileLoaderListener* listener) override
    {
        log.add("midiLoader.addListener()");
        parts.midiFileLoaderListener = listener;
    }
    // Logs the file's bytes as text and does not parse them, so no listener is told of a result. A
    // test reports loading results through the listener kept in the parts.
    void loadMidiFile(EngineBuffer file) override { log.add(call("midiLoader.loadMidiFile", bufferText(file))); }

private:
    RecordingEngineParts& parts;
    EngineCallLog& log;
};

} // namespace

// The mutex lets calls from different threads add entries without corrupting the list; their order
// is the order in which they get the lock.
void EngineCallLog::add(std::string entry)
{
    std::lock_guard lock(mutex);
    log.push_back(std::move(entry));
}

// Returns a copy made under the lock, so the caller can compare it while other entries are still
// being added.
std::vector<std::string> EngineCallLog::entries() const
{
    std::lock_guard lock(mutex);
    return log;
}

size_t EngineCallLog::size() const
{
    std::lock_guard lock(mutex);
    return log.size();
}

void EngineCallLog::clear()
{
    std::lock_guard lock(mutex);
    log.clear();
}

RecordingDevice::RecordingDevice(EngineCallLog& callLog, juce::String deviceName, juce::String macAddress,
                                 juce::String hardwareVersion)
    : log(callLog), name(std::move(deviceName)), mac(std::move(macAddress)), hardware(std::move(hardwareVersion))
{
}

// Keeps the role as well as logging it, so code that asks the device later sees the new value.
void RecordingDevice::setIsFootSensor(bool isFoot)
{
    foot = isFoot;
    log.add(call("device.setIsFootSensor", name, isFoot));
}

void RecordingDevice::commitSensorConfig() { log.add(call("device.commitSensorConfig", name)); }

// Returns false and stores nothing when the device has no second-generation handler. Otherwise it
// returns true, also for a listener that is already stored, which is kept once. Registration
// leaves no log entry, so tests look at secondGenerationListeners directly.
bool RecordingDevice::addSecondGenerationListener(SecondGenerationListener* listener)
{
    if (!hasSecondGenerationHandler)
        return false;
    if (std::find(secondGenerationListeners.begin(), secondGenerationListeners.end(), listener)
        == secondGenerationListeners.end())
        secondGenerationListeners.push_back(listener);
    return true;
}

void RecordingDeviceHandler::setSecondGenerationListener(SecondGenerationListener* listener)
{
    secondGenerationListener = listener;
    // Logs a fixed word in place of the address, which would differ from run to run and could not
    // be compared.
    log.add(listener != nullptr ? "devices.setSecondGenerationListener(sender)" : "devices.setSecondGenerationListener(none)");
}

void RecordingDeviceHandler::connectAvailableDevices() { log.add("devices.connectAvailableDevices()"); }

// Takes no lock: the test decides the outcome through listBusy. The log shows the result, so
// "devices.tryEnter(true)" means that entry was granted, and a matching "devices.exit()" should
// follow.
bool RecordingDeviceHandler::tryEnterAccessMidiDeviceListNonBlocking()
{
    log.add(call("devices.tryEnter", !listBusy));
    return !listBusy;
}

void RecordingDeviceHandler::exitAccessMidiDeviceList() { log.add("devices.exit()"); }

void RecordingDeviceHandler::pollSensor() { log.add("devices.pollSensor()"); }

void RecordingDeviceHandler::updateDeviceInformation() { log.add("devices.updateDeviceInformation()"); }

void RecordingDeviceHandler::sendSessionRequest(EngineBuffer session)
{
    log.add(call("devices.sendSessionRequest", bufferText(session)));
}

void RecordingDeviceHandler::startFota(EngineBuffer image, int type, int version)
{
    log.add(call("devices.startFota", bufferText(image), type, version));
}

void RecordingDeviceHandler::connectToRawBLE() { log.add("devices.connectToRawBLE()"); }

void RecordingDeviceHandler::setPedalPlayingStyle(bool heelUp, int a, int b, int c)
{
    log.add(call("devices.setPedalPlayingStyle", heelUp, a, b, c));
}

void RecordingDeviceHandler::setHaptics(int strength) { log.add(call("devices.setHaptics", strength)); }

void RecordingDeviceHandler::setPedalDrumkitRole(int role, int pedal)
{
    log.add(call("devices.setPedalDrumkitRole", role, pedal));
}

void RecordingDeviceHandler::setAlgorithm(int algorithm) { log.add(call("devices.setAlgorithm", algorithm)); }

void RecordingDeviceHandler::setDrumKitPad(const PadZone& zone)
{
    std::ostringstream out;
    // Each number is followed by a comma and the flag closes the list, so thirteen values give
    // "1,2,3,4,5,6,7,8,9,10,11,12,13,true".
    for (const int value : zone.values)
        out << value << ",";
    out << (zone.enabled ? "true" : "false");
    log.add("devices.setDrumKitPad(" + out.str() + ")");
}

void RecordingAudioOutput::initialise() { log.add("audio.initialise()"); }

// Keeps callbacks in the order added and does not check for repeats, so adding one twice stores it
// twice.
void RecordingAudioOutput::addAudioCallback(juce::AudioIODeviceCallback* callback)
{
    log.add("audio.addAudioCallback()");
    callbacks.push_back(callback);
}

void RecordingAudioOutput::removeAudioCallback(juce::AudioIODeviceCallback* callback)
{
    log.add("audio.removeAudioCallback()");
    // Removes every entry equal to the callback, including repeats. If it was not registered the
    // list stays as it is, but the call has still been logged.
    callbacks.erase(std::remove(callbacks.begin(), callbacks.end(), callback), callbacks.end());
}

void RecordingAudioOutput::addChangeListener(juce::ChangeListener* listener)
{
    log.add("audio.addChangeListener()");
    changeListener = listener;
}

// Keeps the whole setup for the test to inspect, while the log shows three of its fields: a device
// "HDMI" with 256 samples and rate 0 reads "HDMI,256,0".
void RecordingAudioOutput::setAudioDeviceSetup(const juce::AudioDeviceManager::AudioDeviceSetup& newSetup)
{
    setup = newSetup;
    log.add(call("audio.setAudioDeviceSetup", newSetup.outputDeviceName, newSetup.bufferSize, newSetup.sampleRate));
}

// Changes the same deviceOpen flag that restartLastAudioDevice sets again. The registered
// callbacks are left in place across both.
void RecordingAudioOutput::closeAudioDevice()
{
    deviceOpen = false;
    log.add("audio.closeAudioDevice()");
}

void RecordingAudioOutput::restartLastAudioDevice()
{
    deviceOpen = true;
    log.add("audio.restartLastAudioDevice()");
}

// The device handler is a member that exists from the start, unlike the parts made by the create
// methods, so a test can fill its device list at any time.
RecordingEngineParts::RecordingEngineParts(EngineCallLog& callLog) : log(callLog), devices(callLog) {}

// Each create method logs before it builds its part, so the log also shows the order in which the
// engine asks for them.
std::unique_ptr<EngineRecorder> RecordingEngineParts::createRecorder()
{
    log.add("create recorder");
    return std::make_unique<RecordingRecorder>(log, recordingPath);
}

// The recorder argument is not used. The synthesiser gets the whole parts object because it stores
// its listener there and returns a callback owned by it.
std::unique_ptr<EngineSynthesiser> RecordingEngineParts::createSynthesiser(EngineRecorder&)
{
    log.add("create synthesiser");
    return std::make_unique<RecordingSynthesiser>(*this);
}

std::unique_ptr<EngineDrumKitConfigurator> RecordingEngineParts::createDrumKitConfigurator()
{
    log.add("create configurator");
    return std::make_unique<RecordingConfigurator>(log);
}

std::unique_ptr<EngineSampleLoader> RecordingEngineParts::createSampleLoader(EngineSynthesiser&)
{
    log.add("create sample loader");
    return std::make_unique<RecordingSampleLoader>(log);
}

std::unique_ptr<EngineSongPlayer> RecordingEngineParts::createSongPlayer(EngineSynthesiser&)
{
    log.add("create song player");
    return std::make_unique<RecordingSongPlayer>(*this);
}

std::unique_ptr<EngineMidiFileLoader> RecordingEngineParts::createMidiFileLoader()
{
    log.add("create midi loader");
    return std::make_unique<RecordingMidiFileLoader>(*this);
}

std::unique_ptr<EngineAudioOutput> RecordingEngineParts::createAudioOutput()
{
    log.add("create audio output");
    auto output = std::make_unique<RecordingAudioOutput>(log);
    // Ownership goes to the caller, and this raw pointer lets the test reach the output. It is
    // valid only as long as the caller keeps the output alive.
    audioOutput = output.get();
    return output;
}
