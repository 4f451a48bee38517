/*
 * Builds the engine's parts, carries out the application's requests on them and reports events
 * back through `sender`. Requests come in from the exports, while the synthesiser, the song player
 * and the MIDI file loader call the listener methods near the end, partly on other threads. Play,
 * pause and stop decide whether the song player's callbacks are attached to the audio output.
 * Track gains are stored here, so that a volume set before a song plays is applied when it starts.
 * Parts are created in order of need, and the audio output comes last.
 */
#include "UserActionHandler.h"

#include "Synth/PadTriggerGate.h"

#include <thread>

// Sleeps in steps of about 1 ms, so the wait may run slightly over. The unsigned subtraction stays
// right when the 32-bit counter wraps: from 4294967290 to 4 it gives 10. Zero returns at once; the
// argument must not be negative.
void UserActionHandler::waitOnMillisecondCounter(int milliseconds)
{
    const auto start = juce::Time::getMillisecondCounter();
    while (juce::Time::getMillisecondCounter() - start < static_cast<juce::uint32>(milliseconds))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

UserActionHandler::UserActionHandler(EngineParts& parts, const EngineMessageTarget& target, Pause pauseFunction)
    : deviceHandler(parts.deviceHandler()), pause(std::move(pauseFunction))
{
    // Created before any other part, since the reports of the later ones are passed on through it.
    sender = std::make_unique<HostInteropSender>(target, deviceHandler);
    // Every device entry created from now on reports its second-generation events to the sender.
    deviceHandler.setSecondGenerationListener(sender.get());

    recorder = parts.createRecorder();
    recorder->initialize();

    synthesiser = parts.createSynthesiser(*recorder);
    // Registered before initialize, so that reports made during initialisation are not missed.
    synthesiser->addListener(this);
    synthesiser->initialize();

    drumKitConfigurator = parts.createDrumKitConfigurator();
    sampleLoader = parts.createSampleLoader(*synthesiser);

    songPlayer = parts.createSongPlayer(*synthesiser);
    songPlayer->addListener(this);

    midiFileLoader = parts.createMidiFileLoader();
    midiFileLoader->addListener(this);

    songDataListeners.push_back(sender.get());

    // Last, because attaching the synthesiser's callback can start rendering and bring a sample
    // rate report, which handleSampleRateUpdate passes to the song player; that player must exist
    // by then.
    audioOutput = parts.createAudioOutput();
    audioOutput->initialise();
    audioOutput->addAudioCallback(synthesiser->audioCallback());
    audioOutput->addChangeListener(this);
}

UserActionHandler::~UserActionHandler()
{
    // The sources of callbacks are silenced first: without the timer no poll starts, and without
    // the change listener closing the device cannot call back into requestAudioSettings. Audio
    // callbacks come off before the device closes.
    stopTimer();
    audioOutput->removeChangeListener(this);
    detachSongCallbacks();
    audioOutput->removeAudioCallback(synthesiser->audioCallback());
    audioOutput->closeAudioDevice();
    // The device handler is only borrowed, so it must drop its pointer before the sender is
    // destroyed along with this object.
    deviceHandler.setSecondGenerationListener(nullptr);
}

void UserActionHandler::stopRequestingDevices()
{
    // Reports the lack of devices but leaves the timer running. pollDevices calls this too, so the
    // report is repeated on each completed tick while nothing is connected.
    if (deviceHandler.getConnectedMidiDevices().empty())
        sender->handleDevicesEmpty();
}

void UserActionHandler::requestSensors()
{
    // Starting a running JUCE timer restarts its countdown, so requests coming faster than the
    // interval would keep putting off the poll.
    if (!isTimerRunning())
        startTimer(devicePollIntervalMs);
}

void UserActionHandler::performHandshake() { deviceHandler.connectAvailableDevices(); }

void UserActionHandler::setupDrumKit(const juce::String& json, const juce::String& deviceAddress)
{
    drumKitConfigurator->setupDrumKit(json, deviceAddress);
}

void UserActionHandler::loadMidiFile(EngineBuffer file) { midiFileLoader->loadMidiFile(std::move(file)); }

void UserActionHandler::loadMusicFiles(EngineBuffer vocal, EngineBuffer instrumental, bool tutorial)
{
    // The mode is set before the buffers are handed over, so that the player already knows it
    // while loading.
    songPlayer->setTutorial(tutorial);
    songPlayer->loadMusicFiles(std::move(vocal), std::move(instrumental));
}

void UserActionHandler::attachSongCallbacks()
{
    // The flag makes attaching and detaching repeatable: playing twice adds the callbacks once,
    // and stopping after a pause removes nothing more.
    if (callbacksAttached)
        return;
    callbacksAttached = true;
    for (auto* callback : songPlayer->getAudioCallbacks())
        audioOutput->addAudioCallback(callback);
}

void UserActionHandler::detachSongCallbacks()
{
    if (!callbacksAttached)
        return;
    callbacksAttached = false;
    for (auto* callback : songPlayer->getAudioCallbacks())
        audioOutput->removeAudioCallback(callback);
}

void UserActionHandler::playSong()
{
    attachSongCallbacks();
    songPlaying = true;
    songPlayer->playSong();
    // Gains set while no song was playing were only stored, so they are applied now. Index 0 is
    // the vocal track and 1 the instrumental.
    songPlayer->setVolume(0, vocalTrackGain);
    songPlayer->setVolume(1, instrumentalTrackGain);
}

void UserActionHandler::pauseSong()
{
    // `songPlaying` stays true through a pause, so volume changes still reach the player straight
    // away.
    songPlayer->pauseSong();
    detachSongCallbacks();
}

void UserActionHandler::stopSongWithFadeOut(int length)
{
    // The player is told while its callbacks are still attached, since a fade needs audio blocks
    // to be heard in; stopSong detaches first instead.
    songPlayer->stopSongWithFadeOut(length);
    detachSongCallbacks();
    songPlaying = false;
}

void UserActionHandler::startTutorialCrossFade() { songPlayer->startTutorialCrossFade(); }

void UserActionHandler::stopSong()
{
    detachSongCallbacks();
    songPlayer->stopSong();
    songPlaying = false;
}

void UserActionHandler::sendAssignmentStarted(int note) { synthesiser->setAssignmentStartedNote(note); }

// Note 0 stands for no assignment, so starting an assignment with note 0 has the same effect as
// stopping one.
void UserActionHandler::sendAssignmentStopped() { synthesiser->setAssignmentStartedNote(0); }

// Text that is not a JSON array gives an empty result, which sendDrumKitAssignment passes on as
// the new assignments. Otherwise each element gives one entry, in order:
// [{"device_name":"A","midi_note":38}, 5] yields an entry for A with note 38 and the default part,
// then one made of defaults only.
std::vector<EngineSynthesiser::KitPartAssignment> UserActionHandler::parseKitPartAssignments(const juce::String& json)
{
    std::vector<EngineSynthesiser::KitPartAssignment> assignments;
    const auto parsed = juce::JSON::parse(json);
    // Points into `parsed`, which must therefore outlive the loop.
    const auto* elements = parsed.getArray();
    if (elements == nullptr)
        return assignments;

    for (const auto& element : *elements)
    {
        EngineSynthesiser::KitPartAssignment assignment;
        // An element that is no object has no properties and yields the defaults.
        if (element.hasProperty("device_name"))
            assignment.deviceName = element["device_name"].toString();
        if (element.hasProperty("assignment_part_id"))
            assignment.assignmentPartId = static_cast<int>(element["assignment_part_id"]);
        // The key is tested first, because converting a missing value would give 0 instead of the
        // default. A number written as text converts too: "38" becomes 38.
        if (element.hasProperty("midi_note"))
            assignment.midiNote = static_cast<int>(element["midi_note"]);
        assignments.push_back(std::move(assignment));
    }
    return assignments;
}

void UserActionHandler::sendDrumKitAssignment(const juce::String& json)
{
    synthesiser->setKitPartAssignments(parseKitPartAssignments(json));
}

void UserActionHandler::setSongPosition(double seconds) { songPlayer->setSongPosition(seconds); }

void UserActionHandler::setSongSection(double start, double duration) { songPlayer->setSongSection(start, duration); }

void UserActionHandler::setVolume(int kind, double gain)
{
    // Kinds 0 and 1 are song tracks: setVolume(0, 0.5) with no song playing only stores 0.5, and
    // playSong applies it later. Kinds 2 to 4 act on the synthesiser at once, and unknown kinds
    // are ignored.
    switch (kind)
    {
        case 0:
            vocalTrackGain = gain;
            if (songPlaying)
                songPlayer->setVolume(0, gain);
            break;
        case 1:
            instrumentalTrackGain = gain;
            if (songPlaying)
                songPlayer->setVolume(1, gain);
            break;
        case 2: synthesiser->setMetronomeGainMaster(static_cast<float>(gain)); break;
        case 3: synthesiser->setGainMaster(static_cast<float>(gain)); break;
        case 4: synthesiser->setGuideGainMaster(static_cast<float>(gain)); break;
        default: break;
    }
}

void UserActionHandler::setPlaybackSpeed(double ratio) { songPlayer->setPlaybackSpeed(ratio); }

void UserActionHandler::setSensorPlacement(bool foot, const juce::String& deviceAddress)
{
    for (const auto& device : deviceHandler.getConnectedMidiDevices())
    {
        // The loop goes on after a match, so several entries with the same address are all
        // updated; an unknown address changes nothing. The new role must be set before the
        // configuration is committed.
        if (device != nullptr && device->getMacAddress() == deviceAddress)
        {
            device->setIsFootSensor(foot);
            device->commitSensorConfig();
        }
    }
}

void UserActionHandler::prepareRecording() { recorder->prepareRecording(); }

void UserActionHandler::startRecording() { recorder->startRecording(); }

void UserActionHandler::sendMessage(const uint8_t* bytes, int length) { sender->sendMessageBack(bytes, length); }

// What the recorder returns on stopping goes straight to the sender, which is how the application
// learns the outcome.
void UserActionHandler::stopRecording() { sender->stoppedAudioRecording(recorder->stopRecording()); }

void UserActionHandler::setPadTriggerGate(PadTriggerGate* gate)
{
    // The gate is not owned. It is kept here for playNote and also given to the synthesiser, so
    // pass null before the gate is destroyed.
    padTriggers = gate;
    synthesiser->setPadTriggerGate(gate);
}

void UserActionHandler::playNote(int note)
{
    // A negative channel skips the electronic-kit mapping; 12 is the metronome's gain, 10 the drums'.
    const int channel = (note == 75 || note == 76) ? -12 : -10;
    // The velocity is fixed. Note 76 goes out as channel -12 and note 38 as channel -10, both at
    // 0.7.
    synthesiser->noteOn(channel, note, 0.7f);
    // The key's sound is in place: the block waiting for it may render (judging the hit comes after).
    if (padTriggers != nullptr)
        padTriggers->close();
}

void UserActionHandler::connectToRawBLE() { deviceHandler.connectToRawBLE(); }

void UserActionHandler::setPedalPlayingStyle(bool heelUp, int a, int b, int c)
{
    deviceHandler.setPedalPlayingStyle(heelUp, a, b, c);
}

void UserActionHandler::setHaptics(int strength) { deviceHandler.setHaptics(strength); }

void UserActionHandler::setPedalDrumkitRole(int role, int pedal) { deviceHandler.setPedalDrumkitRole(role, pedal); }

void UserActionHandler::setAlgorithm(int algorithm) { deviceHandler.setAlgorithm(algorithm); }

void UserActionHandler::setDrumKitPad(const EngineDeviceHandler::PadZone& zone) { deviceHandler.setDrumKitPad(zone); }

void UserActionHandler::loadInstruments(const juce::String& json)
{
    // Clearing comes first so that old and new sounds never mix; the old set is gone even if the
    // new one fails to load.
    synthesiser->clearSounds();
    sampleLoader->loadInstruments(json);
}

void UserActionHandler::updateDeviceInformation() { deviceHandler.updateDeviceInformation(); }

void UserActionHandler::sendSessionRequest(EngineBuffer session) { deviceHandler.sendSessionRequest(std::move(session)); }

void UserActionHandler::startFota(EngineBuffer image, int type, int version)
{
    deviceHandler.startFota(std::move(image), type, version);
}

void UserActionHandler::selectAudioSetup(int bufferSize, const juce::String& outputDeviceName)
{
    // Starts from the current setup, so that the fields not named here keep their values.
    auto setup = audioOutput->getAudioDeviceSetup();
    setup.outputDeviceName = outputDeviceName;
    setup.bufferSize = bufferSize;
    audioOutput->setAudioDeviceSetup(setup);
}

namespace {

// Removes every comma at the end, not just one: "A,B,," becomes "A,B", and a lone "," becomes an
// empty text.
juce::String withoutTrailingCommas(juce::String list)
{
    while (list.endsWithChar(','))
        list = list.dropLastCharacters(1);
    return list;
}

} // namespace

void UserActionHandler::requestAudioSettings()
{
    // Without an open device there is no current choice to put first, so nothing is sent.
    if (!audioOutput->hasOpenDevice())
        return;

    // The current device and size come first and again at their place in the lists.
    const auto setup = audioOutput->getAudioDeviceSetup();
    juce::String devices = setup.outputDeviceName + ",";
    // Each device type adds its names and a comma. With "Out1" current, one type holding Out1 and
    // Out2 and a second one empty, the text is "Out1,Out1,Out2,,", which is trimmed to
    // "Out1,Out1,Out2".
    for (const auto& names : audioOutput->outputDeviceNamesByType())
        devices << names.joinIntoString(",") << ",";

    juce::String sizes = juce::String(setup.bufferSize) + ",";
    for (const int size : audioOutput->availableBufferSizes())
        sizes << size << ",";

    sender->sendAudioOutputDevices(withoutTrailingCommas(devices));
    sender->sendBufferSizes(withoutTrailingCommas(sizes));
}

void UserActionHandler::applicationMoveToBackground()
{
    // Connected instruments keep sound and polling going.
    if (!deviceHandler.getConnectedMidiDevices().empty())
        return;
    // Set only when audio is really closed, so that applicationMoveToForeground does nothing after
    // a move that kept it going.
    inBackground = true;
    stopTimer();
    audioOutput->removeAudioCallback(synthesiser->audioCallback());
    audioOutput->closeAudioDevice();
}

void UserActionHandler::applicationMoveToForeground()
{
    if (!inBackground)
        return;
    // Attached before the device restarts, so that the synthesiser is there from the first block.
    // The poll timer is not started here; requestSensors does that.
    audioOutput->addAudioCallback(synthesiser->audioCallback());
    audioOutput->restartLastAudioDevice();
    inBackground = false;
}

// Any change announced by the audio output, such as another device, sends the application fresh
// lists.
void UserActionHandler::changeListenerCallback(juce::ChangeBroadcaster*) { requestAudioSettings(); }

void UserActionHandler::timerCallback() { pollDevices(); }

void UserActionHandler::pollDevices()
{
    // Never wait for the MIDI input thread: a busy list skips this tick.
    if (!deviceHandler.tryEnterAccessMidiDeviceListNonBlocking())
        return;
    deviceHandler.pollSensor();
    stopRequestingDevices();
    // Pairs with the successful try above: a return added in between would leave the list locked.
    deviceHandler.exitAccessMidiDeviceList();
}

template <typename Report> void UserActionHandler::forEachSongDataListener(Report report)
{
    // As in the synthesiser adapter, the last listener added is called first, on the caller's
    // thread.
    for (auto it = songDataListeners.rbegin(); it != songDataListeners.rend(); ++it)
        report(**it);
}

void UserActionHandler::startSendingMidi()
{
    forEachSongDataListener([](UserActionHandlerListener& l) { l.startSendingMidi(); });
}

void UserActionHandler::sentAllMidi()
{
    forEachSongDataListener([](UserActionHandlerListener& l) { l.sentAllMidi(); });
}

void UserActionHandler::addMidiData(int index, double start, double duration, int note, int velocity)
{
    forEachSongDataListener([&](UserActionHandlerListener& l) { l.addMidiData(index, start, duration, note, velocity); });
}

void UserActionHandler::addTimeSignatures(std::vector<SongTempoEvent> tempos,
                                          std::vector<SongTimeSignatureEvent> timeSignatures)
{
    // The player gets both lists before the first pause, so that its timing does not wait for the
    // slow hand-over to the application.
    songPlayer->setTimeSignatures(timeSignatures);
    songPlayer->setTempos(tempos);
    if (songDataListeners.empty())
        return;

    // The pauses block only the loader thread; they space the lists out for the application.
    forEachSongDataListener([&](UserActionHandlerListener& l) {
        // Each listener gets the whole sequence, with both starts before any item and both ends
        // after the last. The two pauses keep the items clear of these marks.
        l.startSendingTimeSignatures();
        l.startSendingTempos();
        pause(songDataPauseMs);
        for (const auto& timeSignature : timeSignatures)
            l.addedTimeSignature(timeSignature);
        for (const auto& tempo : tempos)
            l.addedTempo(tempo);
        pause(songDataPauseMs);
        l.timeSignaturesSent();
        l.temposSent();
    });
}

void UserActionHandler::sequenceLoaded(std::unique_ptr<juce::MidiMessageSequence> sequence)
{
    songPlayer->setSequence(std::move(sequence));
}

void UserActionHandler::musicTimeUpdated(double position, double total, double sectionStart, double sectionDuration)
{
    forEachSongDataListener(
        [&](UserActionHandlerListener& l) { l.musicTimeUpdated(position, total, sectionStart, sectionDuration); });
}

void UserActionHandler::processMidiMessage(const juce::MidiMessage& message)
{
    // The message becomes sound in the synthesiser, used here as a note sink; nothing is reported
    // to the application.
    NoteSink::playGuideNote(*synthesiser, message);
}

void UserActionHandler::handleDrumkitLoaded(double progress) { sender->handleDrumkitLoaded(progress); }

void UserActionHandler::handleAvailableMidiDevicesUpdated(EngineDeviceList devices)
{
    sender->handleAvailableMidiDevicesUpdated(std::move(devices));
}

void UserActionHandler::handleDevicesEmpty() { sender->handleDevicesEmpty(); }

void UserActionHandler::handleHoverStateChanged(EngineDevice* device, int a, int b)
{
    sender->handleHoverStateChanged(device, a, b);
}

void UserActionHandler::handleNoteOn(const juce::String& deviceAddress, int channel, int note, float velocity,
                                     double time)
{
    sender->handleNoteOn(deviceAddress, channel, note, velocity, time);
}

// Controller and log reports end here on purpose of the empty bodies: the interface demands both
// methods, but neither report is passed on.
void UserActionHandler::handleControllerMessage(const juce::String&, int, int, int, double) {}

void UserActionHandler::handleLogMessage(const juce::String&) {}

// Goes to the song player instead of the application, because song playback has to follow the rate
// of the output.
void UserActionHandler::handleSampleRateUpdate(double sampleRate) { songPlayer->handleSampleRateUpdate(sampleRate); }
