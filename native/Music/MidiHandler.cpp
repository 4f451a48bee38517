/*
 * Turns the bytes of a handed-over MIDI file into a fixed sequence of listener calls. loadMidiFile
 * only posts a job; process then runs on the loader thread, parses the bytes, converts the time
 * stamps to seconds and walks the tracks. Notes go out as soon as they close, while tempos and
 * time signatures are gathered over the whole file and go out once at the end. An empty or
 * unreadable file still produces the opening and closing calls.
 */
#include "MidiHandler.h"

#include <algorithm>

MidiHandler::MidiHandler(std::function<void(int)> sleep) : sleepMs(std::move(sleep))
{
    // Calling an empty std::function throws std::bad_function_call, so process relies on a usable
    // one being set here.
    if (!sleepMs)
        sleepMs = [](int ms) { juce::Thread::sleep(ms); };
}

MidiHandler::~MidiHandler() = default;

void MidiHandler::loadMidiFile(HandedOverBuffer file)
{
    // The worker takes the job by value; std::function needs a copyable callable, hence the shared holder.
    auto holder = std::make_shared<HandedOverBuffer>(std::move(file));
    loader.post([this, holder] { process(std::move(*holder)); });
}

void MidiHandler::addListener(Listener* listener)
{
    const juce::ScopedLock lock(listenerLock);
    if (listener != nullptr && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void MidiHandler::forEachListener(const std::function<void(Listener&)>& call)
{
    // The calls run on a copy with the lock released, so a listener may call addListener from
    // inside its callback; the new one is first heard in the next round.
    std::vector<Listener*> snapshot;
    {
        const juce::ScopedLock lock(listenerLock);
        snapshot = listeners;
    }
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
        call(**it);
}

void MidiHandler::process(HandedOverBuffer file)
{
    forEachListener([](Listener& l) { l.startSendingMidi(); });

    if (file.isMalformed())
        juce::Logger::writeToLog("midiLoader: the MIDI file was handed over with an invalid buffer; reading no tracks");

    juce::MidiFile midiFile;
    {
        juce::MemoryInputStream stream(file.takeCopy());
        if (stream.getTotalLength() == 0)
            juce::Logger::writeToLog("midiLoader: the MIDI file is empty");
        else if (!midiFile.readFrom(stream, true))
            juce::Logger::writeToLog("midiLoader: the MIDI file could not be read completely; using the "
                + juce::String(midiFile.getNumTracks()) + " track(s) read");
    }
    midiFile.convertTimestampTicksToSeconds();

    sleepMs(10);

    struct OpenNote
    {
        int note;
        int velocity;
        double start;
    };
    std::vector<TempoEvent> tempos;
    std::vector<TimeSignatureEvent> timeSignatures;
    std::vector<OpenNote> openNotes; // shared by all tracks of the file, in the order they were opened

    for (int t = 0; t < midiFile.getNumTracks(); ++t)
    {
        const auto* track = midiFile.getTrack(t);
        forEachListener([track](Listener& l) { l.sequenceLoaded(std::make_unique<juce::MidiMessageSequence>(*track)); });

        for (int i = 0; i < track->getNumEvents(); ++i)
        {
            const auto& message = track->getEventPointer(i)->message;
            const double time = message.getTimeStamp();
            if (message.isMetaEvent())
            {
                if (message.isTempoMetaEvent())
                {
                    const double secondsPerQuarter = message.getTempoSecondsPerQuarterNote();
                    // A zero length would divide by zero; 0.5 s per quarter gives 120 beats per
                    // minute.
                    if (secondsPerQuarter > 0.0)
                        tempos.push_back({ time, 60.0 / secondsPerQuarter });
                }
                else if (message.isTimeSignatureMetaEvent())
                {
                    int numerator = 4, denominator = 4;
                    message.getTimeSignatureInfo(numerator, denominator);
                    timeSignatures.push_back({ time, numerator, denominator });
                }
            }
            else if (message.isNoteOn())
            {
                // JUCE's isNoteOn is false for a note-on with velocity 0 and isNoteOff is true for
                // it, so such a message closes a note in the branch below.
                openNotes.push_back({ message.getNoteNumber(), message.getVelocity(), time });
            }
            else if (message.isNoteOff())
            {
                // Only the end of a note closes it: a controller or program change whose data byte happens
                // to equal an open note's number is no end of that note.
                const int note = message.getNoteNumber();
                // Among equal note numbers the one opened first closes first: with note 60 opened
                // at 1.0 and 1.5, a note-off at 2.0 reports start 1.0 and duration 1.0.
                const auto open = std::find_if(openNotes.begin(), openNotes.end(),
                    [note](const OpenNote& n) { return n.note == note; });
                if (open == openNotes.end())
                    continue;
                // Copied first, because erase invalidates the iterator.
                const OpenNote closed = *open;
                openNotes.erase(open);
                forEachListener([&](Listener& l) {
                    l.addMidiData(i, closed.start, time - closed.start, closed.note, closed.velocity);
                });
            }
        }
    }

    sleepMs(10);

    forEachListener([&](Listener& l) { l.addTimeSignatures(tempos, timeSignatures); });
    forEachListener([](Listener& l) { l.sentAllMidi(); });
}
