#include "EmbeddedSampleDecoder.h"

#include "BinaryData.h"

#include <memory>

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
    const auto reader = openReader(entry.soundFile);
    if (reader == nullptr)
        return nullptr;

    juce::BigInteger notes;
    if (entry.midiNote >= 0 && entry.midiNote < 256)
        notes.setBit(entry.midiNote);
    return new TambrixSamplerSound(entry.soundFile, *reader, notes, entry.midiNote, entry.velocityMin,
                                   entry.velocityMax, 0.0, 0.2, maxLengthSeconds, entry.id);
}
