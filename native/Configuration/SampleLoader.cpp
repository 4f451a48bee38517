/*
 * Loads instrument lists on one loader thread while a pool of decoders works ahead of it.
 * loadInstruments queues the text and starts the thread if needed; run takes the lists from the
 * front, and loadList hands the decoded sounds to the listeners. The queue, threadActive and the
 * idle event change together under loaderLock, so no list can slip in unseen between the thread's
 * last look at the queue and its exit. The list being loaded stays at the front until it is done,
 * which is how isSuperseded notices a newer one behind it.
 */
#include "SampleLoader.h"

#include "Configuration/EmbeddedSampleDecoder.h"
#include "Synth/TambrixSamplerSound.h"

#include <future>
#include <vector>

namespace {

constexpr int semiOpenHiHatNote = 146;

bool isPlayableNote(int note)
{
    return (note >= 0 && note <= 127) || note == semiOpenHiHatNote;
}

void logError(const juce::String& message)
{
    juce::Logger::writeToLog("SampleLoader: " + message);
}

// names come from outside: keep the log line short and printable
juce::String quoted(const juce::String& text)
{
    juce::String shown = text.substring(0, 80).retainCharacters(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-./ ");
    return "\"" + shown + (text.length() > 80 ? "...\"" : "\"");
}

// A missing number becomes 0, so an entry without "midi_note" loads as note 0, which counts as
// playable.
EmbeddedSampleDecoder::Entry readEntry(const juce::var& element)
{
    EmbeddedSampleDecoder::Entry entry;
    entry.id = element.getProperty("id", juce::var()).toString();
    entry.soundFile = element.getProperty("sound_file", juce::var()).toString();
    entry.midiNote = static_cast<int>(element.getProperty("midi_note", 0));
    entry.velocityMin = static_cast<int>(element.getProperty("velocity_min", 0));
    entry.velocityMax = static_cast<int>(element.getProperty("velocity_max", 0));
    return entry;
}

} // namespace

// Leaves one processor out of the count, within 1 to 6 decoders: 4 processors give 3, 16 give 6,
// and 1 still gives 1.
SampleLoader::SampleLoader()
    : juce::Thread("sampleLoader"),
      decoders(juce::jlimit(1, maxDecoderThreads, juce::SystemStats::getNumCpus() - 1))
{
}

SampleLoader::~SampleLoader()
{
    stop();
}

void SampleLoader::addListener(Listener* listener)
{
    if (listener != nullptr)
        listeners.addIfNotAlreadyThere(listener);
}

void SampleLoader::loadInstruments(const juce::String& json)
{
    bool mustStart = false;
    {
        const juce::ScopedLock sl(loaderLock);
        queue.push_back(json);
        idle.reset();
        if (!threadActive) {
            threadActive = true;
            mustStart = true;
        }
    }
    if (mustStart) {
        // the thread may have found the queue empty a moment ago and still be on its way out
        waitForThreadToExit(-1);
        // Starting a thread that is still running does nothing, and the list would then stay
        // queued with no thread to load it.
        startThread();
    }
}

bool SampleLoader::waitUntilIdle(int timeoutMs)
{
    return idle.wait(timeoutMs);
}

void SampleLoader::stop()
{
    stopThread(4000);
    const juce::ScopedLock sl(loaderLock);
    // Repeated here for a thread that never ran or did not reach its own exit branch in time;
    // waiters wake in either case.
    threadActive = false;
    idle.signal();
}

bool SampleLoader::isSuperseded()
{
    const juce::ScopedLock sl(loaderLock);
    return queue.size() > 1;
}

void SampleLoader::run()
{
    for (;;) {
        juce::String json;
        {
            const juce::ScopedLock sl(loaderLock);
            // A list left by a stop stays in front of the next one queued, and is then cut short
            // as superseded.
            if (queue.empty() || threadShouldExit()) {
                threadActive = false;
                idle.signal();
                return;
            }
            json = queue.front();
        }
        // Runs without the lock, so that loadInstruments can queue a newer list in the meantime.
        loadList(json);
        if (threadShouldExit())
            continue;  // the list stays queued; the check above ends the thread
        const juce::ScopedLock sl(loaderLock);
        queue.pop_front();
    }
}

void SampleLoader::loadList(const juce::String& json)
{
    juce::var list;
    const juce::Result parsed = juce::JSON::parse(json, list);
    if (parsed.failed() || !list.isArray()) {
        logError("the instrument list is not a JSON array"
                 + (parsed.failed() ? " (" + parsed.getErrorMessage().substring(0, 120) + ")" : juce::String()));
        // Going on with an empty list still loads the clicks and lets the queue advance, but
        // reports no progress.
        list = juce::var(juce::Array<juce::var>());
    }

    // The decoders work ahead in parallel; the sounds are still handed over one by one in list order, each
    // followed by its progress.
    const int count = list.size();
    std::vector<EmbeddedSampleDecoder::Entry> entries;
    // The jobs reach entries and decoded by index, so both have their full size before the first
    // job is added; growing later could move elements under a running job.
    std::vector<std::promise<TambrixSamplerSound::Ptr>> decoded(static_cast<std::size_t>(count));
    std::vector<std::future<TambrixSamplerSound::Ptr>> results;
    for (int index = 0; index < count; ++index) {
        entries.push_back(readEntry(list[index]));
        results.push_back(decoded[static_cast<std::size_t>(index)].get_future());
    }
    std::atomic<bool> abandoned{false};
    for (int index = 0; index < count; ++index)
        decoders.addJob([&, index] {
            const auto& entry = entries[static_cast<std::size_t>(index)];
            // An unwanted entry still gets a null result, because a promise left unset would block
            // the waits below.
            const bool wanted = !abandoned && isPlayableNote(entry.midiNote);
            decoded[static_cast<std::size_t>(index)].set_value(wanted ? EmbeddedSampleDecoder::decode(entry) : nullptr);
        });

    for (int index = 0; index < count; ++index) {
        if (threadShouldExit())
            break;
        if (isSuperseded()) {
            // a newer kit is waiting: the rest of this one would only mix into it
            logError("a newer instrument list replaces the one loading, " + juce::String(count - index)
                     + " entries left out");
            break;
        }
        const auto& entry = entries[static_cast<std::size_t>(index)];
        // Waits for this entry even if later ones are ready. Taking the result makes the future
        // invalid, so the final wait passes over it.
        const auto sound = results[static_cast<std::size_t>(index)].get();
        if (!isPlayableNote(entry.midiNote))
            logError("entry " + juce::String(index) + " has the note " + juce::String(entry.midiNote)
                     + ", which no input plays; left out");
        else if (sound != nullptr)
            forEachListener([&](Listener& l) { l.handleSamplerSoundLoaded(sound.get()); });
        else
            logError("entry " + juce::String(index) + " names no embedded FLAC sample " + quoted(entry.soundFile));
        // Left-out entries count too: with 5 entries, index 2 reports 0.5 and index 4 reports 1. A
        // single entry would divide 0 by 0, so it reports 1 directly.
        const double progress = count == 1 ? 1.0 : static_cast<double>(index) / (count - 1);
        forEachListener([&](Listener& l) { l.handleDrumkitLoaded(progress); });
    }
    // the jobs refer to this list: let those still waiting skip their work, and wait for all of them
    abandoned = true;
    for (auto& result : results)
        if (result.valid())  // the ones not handed over
            result.wait();
    if (!threadShouldExit())
        loadClicks();
}

// Decodes on the loader's thread itself, after the pool's jobs for the list have finished. A click
// that does not decode is passed over without a log line.
void SampleLoader::loadClicks()
{
    const std::pair<const char*, int> clicks[] = {{"metronome_flac", beatClickNote},
                                                  {"metronome_high_flac", accentClickNote}};
    for (const auto& [name, note] : clicks) {
        EmbeddedSampleDecoder::Entry entry{"metronome", name, note, 1, 127};
        if (auto sound = EmbeddedSampleDecoder::decode(entry))
            forEachListener([&](Listener& l) { l.handleSamplerSoundLoaded(sound.get()); });
    }
}

template <typename Call>
void SampleLoader::forEachListener(Call&& call)
{
    // Goes backwards, so the listener added last is called first; the second size check covers a
    // call that shortens the array.
    for (int i = listeners.size(); --i >= 0;)
        if (i < listeners.size())
            call(*listeners.getUnchecked(i));
}
