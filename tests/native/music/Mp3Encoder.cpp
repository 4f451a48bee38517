/*
 * Samples drawn from a callback go through LAME as 128 kbit/s MP3 and come back as one run of
 * bytes. The stepped 440 Hz tone is built on the same path by passing its own callback.
 */
#include "Mp3Encoder.h"

#include <lame/lame.h>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace tambrix::test {

std::vector<std::uint8_t> Mp3Encoder::encode(int frames, int channels, int sampleRate,
    const std::function<float(int, int)>& signal)
{
    // The deleter closes the encoder on each way out, including the throws below.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (lame == nullptr)
        throw std::runtime_error("lame_init failed");
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_out_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), channels);
    lame_set_mode(lame.get(), channels == 1 ? MONO : JOINT_STEREO);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 1);
    if (lame_init_params(lame.get()) < 0)
        throw std::runtime_error("lame_init_params failed");

    std::vector<float> left(static_cast<size_t>(frames)), right(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
    {
        left[static_cast<size_t>(i)] = signal(0, i);
        // Mono input repeats the left sample, so both pointers given to LAME refer to filled
        // buffers.
        right[static_cast<size_t>(i)] = channels > 1 ? signal(1, i) : left[static_cast<size_t>(i)];
    }

    // LAME's worst case is 1.25 bytes per sample plus 7200; the rest is room for the flush. 44100
    // frames give 55125 + 7200 + 16384 = 78709 bytes.
    std::vector<std::uint8_t> out(static_cast<size_t>(1.25 * frames + 7200 + 16384));
    int written = lame_encode_buffer_ieee_float(lame.get(), left.data(), right.data(), frames, out.data(),
        static_cast<int>(out.size()));
    if (written < 0)
        throw std::runtime_error("lame_encode_buffer failed");
    const int flushed = lame_encode_flush(lame.get(), out.data() + written, static_cast<int>(out.size()) - written);
    if (flushed < 0)
        throw std::runtime_error("lame_encode_flush failed");
    out.resize(static_cast<size_t>(written + flushed));

    // The Info frame at the start is a placeholder until the encoder knows the frame count.
    std::vector<std::uint8_t> tag(4096);
    // This has to follow the flush, when the totals are final. A size of 0 means there is no tag,
    // and the bytes stay as they are.
    const size_t tagSize = lame_get_lametag_frame(lame.get(), tag.data(), tag.size());
    if (tagSize > 0 && tagSize <= out.size())
        std::copy(tag.begin(), tag.begin() + static_cast<std::ptrdiff_t>(tagSize), out.begin());
    return out;
}

std::vector<std::uint8_t> Mp3Encoder::steppedTone(double seconds, int sampleRate)
{
    const int frames = static_cast<int>(seconds * sampleRate);
    return encode(frames, 2, sampleRate, [sampleRate](int, int frame) {
        // Integer division: at 44100 Hz, frame 44100 gives second 1 and so level 0.1. The channel
        // is ignored, which makes left and right equal.
        const int second = frame / sampleRate;
        const double phase = 2.0 * M_PI * 440.0 * frame / sampleRate;
        return steppedToneLevel(second) * static_cast<float>(std::sin(phase));
    });
}

} // namespace tambrix::test
