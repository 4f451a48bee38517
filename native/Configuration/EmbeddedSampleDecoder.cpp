#include "EmbeddedSampleDecoder.h"

#include "BinaryData.h"

#include <cstdint>
#include <memory>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Hands the whole pages of embedded bytes back to the system once they are decoded. They are constant data
// of the program's file, so the system reads them in again should they ever be touched; until then they no
// longer count towards what the program holds.
void releaseDecodedBytes(const char* bytes, int size)
{
    const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t end = (start + static_cast<std::uintptr_t>(size)) / pageSize * pageSize;
    // Only pages wholly inside the sample: a neighbour's bytes may still be decoding on another thread.
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

} // namespace

std::unique_ptr<juce::AudioFormatReader> EmbeddedSampleDecoder::openReader(const juce::String& soundFile)
{
    int size = 0;
    const char* bytes = BinaryData::getNamedResource(soundFile.toRawUTF8(), size);
    if (bytes == nullptr || size <= 0)
        return nullptr;
    juce::FlacAudioFormat flac;
    // the stream reads the embedded bytes in place; the reader owns it (or deletes it at once when the
    // bytes do not open as FLAC)
    return std::unique_ptr<juce::AudioFormatReader>(
        flac.createReaderFor(new juce::MemoryInputStream(bytes, static_cast<size_t>(size), false), true));
}

TambrixSamplerSound::Ptr EmbeddedSampleDecoder::decode(const Entry& entry)
{
    int size = 0;
    const char* bytes = BinaryData::getNamedResource(entry.soundFile.toRawUTF8(), size);
    const auto reader = openReader(entry.soundFile);
    if (reader == nullptr)
        return nullptr;

    juce::BigInteger notes;
    if (entry.midiNote >= 0 && entry.midiNote < 256)
        notes.setBit(entry.midiNote);
    TambrixSamplerSound::Ptr sound = new TambrixSamplerSound(entry.soundFile, *reader, notes, entry.midiNote,
                                                             entry.velocityMin, entry.velocityMax, 0.0, 0.2,
                                                             maxLengthSeconds, entry.id);
    releaseDecodedBytes(bytes, size);
    return sound;
}
