#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

#include <atomic>
#include <memory>

// Records what the synthesiser plays into a WAV file in the user's documents folder: "Recording.wav", or
// "Recording(2).wav", "Recording(3).wav", ... when the name is taken. 44,100 Hz (whatever the device's
// rate), one channel (the first output channel), 16 bits. The audio thread only queues blocks; the
// "Audio Recorder Thread" writes them to disk, and blocks that do not fit its buffer are dropped.
class Recorder
{
public:
    static constexpr double fileSampleRate = 44100.0;
    static constexpr int streamBufferBytes = 32768;
    static constexpr int writerBufferSamples = 32768;

    Recorder();
    ~Recorder();

    // Starts the writer thread (once, at engine start).
    void initialize();
    // Ends a recording still open, then chooses and opens the next file; nothing is recorded yet.
    void prepareRecording();
    // Recording starts with the next audio block (nothing happens without a prepared file).
    void startRecording();
    // Audio thread: queues one rendered block (only its first channel is kept).
    void write(const float* const* channels, int numSamples);
    // Ends the recording and closes its file; returns the file of the latest recording (empty before any).
    juce::File stopRecording();

    bool isRecording() const;

private:
    juce::TimeSliceThread backgroundThread { "Audio Recorder Thread" };
    juce::SpinLock writerLock; // held only to look at the active writer and queue one block
    std::atomic<juce::AudioFormatWriter::ThreadedWriter*> activeWriter { nullptr };
    std::unique_ptr<juce::AudioFormatWriter::ThreadedWriter> preparedWriter;
    juce::File file;
};
