#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Where the guide notes and the metronome clicks are played: the sampler synthesiser's note-on.
class NoteSink
{
public:
    // The synthesiser's channels whose gains are the guide gain and the metronome gain.
    static constexpr int guideChannel = 11;
    static constexpr int metronomeChannel = 12;

    virtual ~NoteSink() = default;
    virtual void noteOn(int channel, int note, float velocity) = 0;

    // A guide note of the song's MIDI file: its note number on the guide channel, velocity scaled to 0..1
    // (0 for a message that is no note).
    static void playGuideNote(NoteSink& sink, const juce::MidiMessage& message)
    {
        const auto* bytes = message.getRawData();
        const int note = message.getRawDataSize() > 1 ? bytes[1] : 0;
        const float velocity = message.isNoteOnOrOff() ? static_cast<float>(message.getVelocity()) / 127.0f : 0.0f;
        sink.noteOn(guideChannel, note, velocity);
    }
};
