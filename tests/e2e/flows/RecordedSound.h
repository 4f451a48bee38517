#pragma once

#include <QString>

#include <vector>

// What the engine's recorder wrote: the first channel of a 16-bit PCM WAV file as samples in [-1, 1].
struct RecordedSound
{
    std::vector<float> samples;
    double sampleRate = 0;

    // A file still being written states no data size yet: its data runs to the end of the file.
    enum FileState { Finished, Growing };
    // Empty samples when the file is missing or not 16-bit PCM.
    static RecordedSound read(const QString& path, FileState state = Finished);

    // Where hits start: a 5.8 ms window whose energy jumps at least tenfold over the window before and stands
    // above the floor. Later onsets closer than the gap to the previous one belong to the same hit.
    std::vector<std::size_t> onsets(float floorLevel = 0.01f, double gapSeconds = 0.25) const;
    float peak(std::size_t from, std::size_t to) const;
    double seconds(std::size_t frames) const { return double(frames) / sampleRate; }
};

// How alike the recording at an onset is to a reference sound: the largest normalised cross-correlation of
// their first frames, over small shifts of the start (the onset finder and a render may disagree by a few
// samples). 1 is the same waveform at any level.
double similarityAt(const std::vector<float>& recording, std::size_t onset, const std::vector<float>& reference,
    std::size_t frames = 4096, int largestShift = 256);
