#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tambrix::test {

// Encodes audio made in code into MP3 bytes (libmp3lame, 128 kbit/s, with the Info header that gives
// decoders the frame count).
class Mp3Encoder
{
public:
    // signal(channel, frame) gives the sample value; frames at the given rate, one or two channels.
    static std::vector<std::uint8_t> encode(int frames, int channels, int sampleRate,
        const std::function<float(int channel, int frame)>& signal);

    // A stereo sine whose level steps up every second: second k plays at (k + 1) / 20, so the level
    // tells which second of the track is playing.
    static std::vector<std::uint8_t> steppedTone(double seconds, int sampleRate = 44100);
    static float steppedToneLevel(int second) { return static_cast<float>(second + 1) / 20.0f; }
};

} // namespace tambrix::test
