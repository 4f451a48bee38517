/*
 * Records one channel to a WAV file through a buffered writer that a background thread drains to
 * disk. Preparing opens the file and builds the writer, starting only publishes its pointer to the
 * write call, and stopping withdraws that pointer before destroying the writer. The background
 * thread has to run for samples to reach the file while recording goes on.
 */
#include "Recorder.h"

Recorder::Recorder() = default;

Recorder::~Recorder()
{
    // The writer uses the background thread, so it is destroyed before that thread stops.
    stopRecording();
    backgroundThread.stopThread(2000);
}

void Recorder::initialize()
{
    if (!backgroundThread.isThreadRunning())
        backgroundThread.startThread();
}

void Recorder::prepareRecording()
{
    const auto folder = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    if (!folder.isDirectory() && !folder.createDirectory())
        juce::Logger::writeToLog("Recorder: cannot create the documents folder " + folder.getFullPathName());
    file = folder.getNonexistentChildFile("Recording", ".wav", true);

    // This also discards the earlier writer, so when opening fails below, startRecording publishes
    // null and isRecording stays false.
    stopRecording();

    file.deleteFile();
    auto stream = std::make_unique<juce::FileOutputStream>(file, streamBufferBytes);
    if (stream->failedToOpen())
    {
        juce::Logger::writeToLog("Recorder: cannot open " + file.getFullPathName() + ": " + stream->getStatus().getErrorMessage());
        return;
    }
    juce::WavAudioFormat wav;
    std::unique_ptr<juce::AudioFormatWriter> writer(wav.createWriterFor(stream.get(), fileSampleRate, 1, 16, {}, 0));
    if (writer == nullptr)
    {
        juce::Logger::writeToLog("Recorder: cannot write a WAV file at " + file.getFullPathName());
        return;
    }
    stream.release(); // the writer owns the stream now
    preparedWriter = std::make_unique<juce::AudioFormatWriter::ThreadedWriter>(writer.release(), backgroundThread,
        writerBufferSamples);
}

void Recorder::startRecording()
{
    const juce::SpinLock::ScopedLockType sl(writerLock);
    activeWriter = preparedWriter.get();
}

void Recorder::write(const float* const* channels, int numSamples)
{
    const juce::SpinLock::ScopedLockType sl(writerLock);
    auto* writer = activeWriter.load();
    if (writer != nullptr && channels != nullptr && channels[0] != nullptr && numSamples > 0)
        writer->write(channels, numSamples); // false when the buffer is full: the block is dropped
}

juce::File Recorder::stopRecording()
{
    {
        // Taking the lock waits out a write in progress, and later writes see null instead of the
        // writer destroyed below.
        const juce::SpinLock::ScopedLockType sl(writerLock);
        activeWriter = nullptr;
    }
    preparedWriter.reset(); // writes what is still buffered and closes the file
    return file;
}

bool Recorder::isRecording() const
{
    return activeWriter.load() != nullptr;
}
