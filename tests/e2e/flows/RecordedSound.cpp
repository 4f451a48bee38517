/*
 * Reads a WAV recording into samples, finds where hits begin in it and measures how closely a
 * stretch matches a reference sound. The samples and rate filled in by read are what onsets and
 * peak work on, and an onset's index is what similarityAt takes as its starting point. A file that
 * can't be used gives no samples, and so no onsets, rather than an error.
 */
#include "RecordedSound.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Built byte by byte, so the host's byte order and the address's alignment don't matter. The
// unsigned view keeps bytes above 127 from being sign-extended.
quint32 little32(const char* bytes)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

quint16 little16(const char* bytes)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes);
    return quint16(b[0] | b[1] << 8);
}

constexpr std::size_t window = 256;

double energy(const std::vector<float>& samples, std::size_t from)
{
    double sum = 0;
    for (std::size_t i = from; i < from + window && i < samples.size(); ++i)
        sum += double(samples[i]) * samples[i];
    return sum;
}

} // namespace

RecordedSound RecordedSound::read(const QString& path, FileState state)
{
    RecordedSound sound;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sound;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return sound;
    int channels = 0;
    int bits = 0;
    qsizetype at = 12;
    // Walks the chunks, each an 8-byte head of name and size followed by its body; unknown ones
    // are stepped over.
    while (at + 8 <= bytes.size())
    {
        const QByteArray id = bytes.mid(at, 4);
        const qsizetype size = little32(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && body + 16 <= bytes.size())
        {
            // Format 1 is plain PCM; for anything else the samples stay empty.
            if (little16(bytes.constData() + body) != 1)
                return sound;
            channels = little16(bytes.constData() + body + 2);
            sound.sampleRate = little32(bytes.constData() + body + 4);
            bits = little16(bytes.constData() + body + 14);
        }
        else if (id == "data" && channels > 0 && bits == 16)
        {
            // A size larger than the file is cut to what is there.
            const qsizetype end = state == Growing ? bytes.size() : std::min(bytes.size(), body + size);
            // Steps by whole frames, 4 bytes in stereo, and reads the first channel's 2. An
            // incomplete last frame is left out, as can happen while the file grows.
            for (qsizetype frame = body; frame + 2 * channels <= end; frame += 2 * channels)
                sound.samples.push_back(float(qint16(little16(bytes.constData() + frame))) / 32768.0f);
            return sound;
        }
        // Chunks are padded to an even length: a body of 5 bytes moves on by 6.
        at = body + size + (size & 1);
    }
    return sound;
}

std::vector<std::size_t> RecordedSound::onsets(float floorLevel, double gapSeconds) const
{
    std::vector<std::size_t> found;
    // The energy of a window whose samples all sit at the floor: 0.01 * 0.01 * 256 = 0.0256 by
    // default.
    const double floorEnergy = double(floorLevel) * floorLevel * window;
    const auto gap = std::size_t(gapSeconds * sampleRate);
    double previous = 0;
    for (std::size_t from = 0; from + window <= samples.size(); from += window)
    {
        const double current = energy(samples, from);
        // The gap counts from the last accepted hit, 11025 samples at 44100 Hz by default. With
        // previous at 0, a recording that opens loud counts as a hit at once.
        if (current > floorEnergy && current > 10 * previous && (found.empty() || from > found.back() + gap))
        {
            // The hit starts at the first sample of the window above the floor level.
            std::size_t start = from;
            // A quarter of the default floor is 0.0025, the level at which the reference renders
            // are cut, so both start at about the same point of the sound.
            while (start < from + window && std::fabs(samples[start]) < floorLevel / 4)
                ++start;
            found.push_back(start);
        }
        previous = current;
    }
    return found;
}

float RecordedSound::peak(std::size_t from, std::size_t to) const
{
    float largest = 0;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(samples[i]));
    return largest;
}

double similarityAt(const std::vector<float>& recording, std::size_t onset, const std::vector<float>& reference,
    std::size_t frames, int largestShift)
{
    double best = 0;
    for (int shift = -largestShift; shift <= largestShift; ++shift)
    {
        const long long start = static_cast<long long>(onset) + shift;
        if (start < 0)
            continue;
        double cross = 0;
        double a = 0;
        double b = 0;
        for (std::size_t i = 0; i < frames; ++i)
        {
            const std::size_t r = std::size_t(start) + i;
            // Beyond either end the sound counts as silence, so short recordings and references
            // need no special case.
            const double x = r < recording.size() ? recording[r] : 0.0;
            const double y = i < reference.size() ? reference[i] : 0.0;
            cross += x * y;
            a += x * x;
            b += y * y;
        }
        // Skips silent stretches, which would divide by zero. As best starts at 0, a negative
        // correlation also scores 0.
        if (a > 0 && b > 0)
            best = std::max(best, cross / std::sqrt(a * b));
    }
    return best;
}
