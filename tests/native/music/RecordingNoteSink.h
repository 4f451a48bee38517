/*
 * Collects note-on calls in arrival order under a mutex, so a test can count them or take them out
 * while other threads still send.
 */
#pragma once

#include "Music/NoteSink.h"

#include <mutex>
#include <vector>

namespace tambrix::test {

// Keeps every note-on it is given, from any thread.
class RecordingNoteSink : public NoteSink
{
public:
    struct NoteOn
    {
        int channel;
        int note;
        float velocity;
    };

    void noteOn(int channel, int note, float velocity) override
    {
        const std::scoped_lock lock(mutex);
        notes.push_back({ channel, note, velocity });
    }

    std::vector<NoteOn> taken()
    {
        const std::scoped_lock lock(mutex);
        // Swaps in an empty vector under the same lock, so a note arriving meanwhile lands in the
        // next call's result.
        return std::exchange(notes, {});
    }

    size_t count()
    {
        const std::scoped_lock lock(mutex);
        return notes.size();
    }

private:
    std::mutex mutex;
    std::vector<NoteOn> notes;
};

} // namespace tambrix::test
