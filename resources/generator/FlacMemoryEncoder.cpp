/*
 * Turns two float channels into a FLAC file held in a byte vector. libFLAC calls back into a
 * MemoryFile that behaves like a seekable file: each write lands at the current position and moves
 * it on. encode() configures the encoder, feeds it interleaved 16-bit blocks and finishes the
 * stream; only then are the bytes a complete file that can be handed out.
 */
#include "FlacMemoryEncoder.h"

#include <FLAC/stream_encoder.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// The encoder writes the file front to back and then seeks back to complete the stream information.
struct MemoryFile
{
    std::vector<std::uint8_t> bytes;
    std::size_t position = 0;
};

FLAC__StreamEncoderWriteStatus writeBytes(const FLAC__StreamEncoder*, const FLAC__byte buffer[], size_t count,
                                          unsigned, unsigned, void* context)
{
    auto& file = *static_cast<MemoryFile*>(context);
    // After a seek back, a write overlaps bytes already stored, so the vector grows only when the
    // write passes its end. With 100 bytes stored, 18 bytes at position 8 replace bytes 8 to 25
    // and the size stays 100.
    if (file.position + count > file.bytes.size())
        file.bytes.resize(file.position + count);
    std::memcpy(file.bytes.data() + file.position, buffer, count);
    file.position += count;
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

FLAC__StreamEncoderSeekStatus seekTo(const FLAC__StreamEncoder*, FLAC__uint64 offset, void* context)
{
    auto& file = *static_cast<MemoryFile*>(context);
    // An offset equal to the size is valid, as the next write then appends; a larger one would
    // leave a gap.
    if (offset > file.bytes.size())
        return FLAC__STREAM_ENCODER_SEEK_STATUS_ERROR;
    file.position = static_cast<std::size_t>(offset);
    return FLAC__STREAM_ENCODER_SEEK_STATUS_OK;
}

FLAC__StreamEncoderTellStatus tellPosition(const FLAC__StreamEncoder*, FLAC__uint64* offset, void* context)
{
    *offset = static_cast<const MemoryFile*>(context)->position;
    return FLAC__STREAM_ENCODER_TELL_STATUS_OK;
}

FLAC__int32 toSixteenBits(float sample)
{
    // One factor for both signs keeps the scale symmetric: 1.0 gives 32767, -1.0 gives -32767, and
    // 0.5 gives 16384 (16383.5 rounded away from zero).
    return static_cast<FLAC__int32>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

struct EncoderDeleter
{
    void operator()(FLAC__StreamEncoder* encoder) const { FLAC__stream_encoder_delete(encoder); }
};

} // namespace

std::vector<std::uint8_t> FlacMemoryEncoder::encode(const std::vector<float>& left, const std::vector<float>& right,
                                                    int sampleRate)
{
    if (left.size() != right.size())
        throw std::runtime_error("channels of different length");

    std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder(FLAC__stream_encoder_new());
    if (!encoder)
        throw std::runtime_error("cannot create a FLAC encoder");
    // These settings have to come before the init call; libFLAC refuses them on a running encoder.
    FLAC__stream_encoder_set_channels(encoder.get(), 2);
    FLAC__stream_encoder_set_bits_per_sample(encoder.get(), 16);
    FLAC__stream_encoder_set_sample_rate(encoder.get(), static_cast<unsigned>(sampleRate));
    FLAC__stream_encoder_set_compression_level(encoder.get(), 5);
    FLAC__stream_encoder_set_total_samples_estimate(encoder.get(), left.size());

    MemoryFile file;
    if (FLAC__stream_encoder_init_stream(encoder.get(), writeBytes, seekTo, tellPosition, nullptr, &file)
        != FLAC__STREAM_ENCODER_INIT_STATUS_OK)
        throw std::runtime_error("cannot start the FLAC encoder");

    constexpr std::size_t chunkFrames = 4096;
    std::vector<FLAC__int32> interleaved(chunkFrames * 2);
    for (std::size_t start = 0; start < left.size(); start += chunkFrames) {
        // The last block may be shorter: 10,000 frames go out as 4096, 4096 and 1808.
        const std::size_t frames = std::min(chunkFrames, left.size() - start);
        for (std::size_t i = 0; i < frames; ++i) {
            interleaved[2 * i] = toSixteenBits(left[start + i]);
            interleaved[2 * i + 1] = toSixteenBits(right[start + i]);
        }
        if (!FLAC__stream_encoder_process_interleaved(encoder.get(), interleaved.data(), static_cast<unsigned>(frames)))
            throw std::runtime_error("FLAC encoding failed");
    }
    // Finishing flushes the samples still buffered and rewrites the stream information through
    // seekTo(), so the bytes must not be taken earlier.
    if (!FLAC__stream_encoder_finish(encoder.get()))
        throw std::runtime_error("FLAC encoding did not finish");
    return std::move(file.bytes);
}
