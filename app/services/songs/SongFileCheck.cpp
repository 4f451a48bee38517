/*
 * Walks a song file from header to header and accepts it only if the announced lengths end exactly
 * at the end of the data. Both checks look at structure alone: neither the notes nor the audio are
 * decoded. Each needs at least one track or frame, so an empty file fails.
 */
#include "SongFileCheck.h"

#include <array>
#include <cstdint>

namespace {

uint32_t bigEndian32(const QByteArray& bytes, qsizetype at)
{
    // The caller makes sure that four bytes are there. The casts to uint8_t keep a byte of 0x80 or
    // more from being sign-extended over the others.
    return (uint32_t(uint8_t(bytes[at])) << 24) | (uint32_t(uint8_t(bytes[at + 1])) << 16)
        | (uint32_t(uint8_t(bytes[at + 2])) << 8) | uint32_t(uint8_t(bytes[at + 3]));
}

// The length of the layer III frame whose header starts at `at`, or 0 when no valid header is there.
qsizetype mp3FrameLength(const QByteArray& bytes, qsizetype at)
{
    if (at + 4 > bytes.size())
        return 0;
    const auto b1 = uint8_t(bytes[at + 1]);
    const auto b2 = uint8_t(bytes[at + 2]);
    if (uint8_t(bytes[at]) != 0xFF || (b1 & 0xE0) != 0xE0)
        return 0;
    const int version = (b1 >> 3) & 0x03; // 0: MPEG 2.5, 2: MPEG 2, 3: MPEG 1
    const int layer = (b1 >> 1) & 0x03;   // 1: layer III
    const int bitrateIndex = b2 >> 4;
    const int rateIndex = (b2 >> 2) & 0x03;
    // Bitrate index 15 and rate index 3 would read past the tables below; index 0 names no
    // bitrate, so no length follows from it.
    if (version == 1 || layer != 1 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return 0;
    static constexpr std::array<int, 15> mpeg1Rates { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 };
    static constexpr std::array<int, 15> mpeg2Rates { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 };
    static constexpr std::array<int, 3> sampleRates { 44100, 48000, 32000 };
    const bool mpeg1 = version == 3;
    const int bitrate = (mpeg1 ? mpeg1Rates : mpeg2Rates)[bitrateIndex] * 1000;
    const int sampleRate = sampleRates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int padding = (b2 >> 1) & 0x01;
    // MPEG 1 at 128 kbit/s and 44100 Hz: 144 * 128000 / 44100 gives 417 bytes, or 418 with
    // padding.
    return (mpeg1 ? 144 : 72) * bitrate / sampleRate + padding;
}

} // namespace

bool SongFileCheck::isCompleteMidiFile(const QByteArray& bytes)
{
    // 8 bytes of chunk head and 6 of data, which also covers the reads of bytes 10 and 11.
    if (bytes.size() < 14 || !bytes.startsWith("MThd") || bigEndian32(bytes, 4) < 6)
        return false;
    const int tracks = (uint8_t(bytes[10]) << 8) | uint8_t(bytes[11]);
    qsizetype at = 8 + qsizetype(bigEndian32(bytes, 4));
    int trackChunks = 0;
    while (at < bytes.size())
    {
        if (at + 8 > bytes.size())
            return false;
        const qsizetype length = qsizetype(bigEndian32(bytes, at + 4));
        // Subtracting keeps the sum from overflowing; the test above ensures that the result is
        // not negative.
        if (length > bytes.size() - at - 8)
            return false;
        // Other chunks are skipped and not counted, but must be complete too.
        if (bytes.mid(at, 4) == "MTrk")
            ++trackChunks;
        at += 8 + length;
    }
    return tracks > 0 && trackChunks >= tracks;
}

bool SongFileCheck::isCompleteMp3File(const QByteArray& bytes)
{
    qsizetype at = 0;
    if (bytes.startsWith("ID3") && bytes.size() >= 10)
    {
        // The tag's size is a 28-bit number in four 7-bit bytes, after the 10-byte header.
        const qsizetype tagSize = (qsizetype(bytes[6] & 0x7F) << 21) | (qsizetype(bytes[7] & 0x7F) << 14)
            | (qsizetype(bytes[8] & 0x7F) << 7) | qsizetype(bytes[9] & 0x7F);
        // Size bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the frames start at 267.
        at = 10 + tagSize;
    }
    qsizetype end = bytes.size();
    // The closing tag is no frame and would fail the walk.
    if (end - at >= 128 && bytes.mid(end - 128, 3) == "TAG")
        end -= 128;
    int frames = 0;
    while (at < end)
    {
        const qsizetype length = mp3FrameLength(bytes, at);
        if (length == 0 || at + length > end)
            return false;
        at += length;
        ++frames;
    }
    return frames > 0;
}
