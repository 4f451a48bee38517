/*
 * Collects MIDI events track by track and writes them as the bytes of a type 1 file. The other
 * adders go through event, which stamps the tick and returns the builder for chaining. Within a
 * track, events may be added out of order, because bytes sorts them.
 */
#include "MidiFileBuilder.h"

namespace tambrix::test {

juce::MidiMessageSequence& MidiFileBuilder::track(int index)
{
    // Tracks skipped over are created empty. Growing the vector can move the others, so a returned
    // reference should not be kept.
    if (static_cast<int>(tracks.size()) <= index)
        tracks.resize(static_cast<size_t>(index + 1));
    return tracks[static_cast<size_t>(index)];
}

MidiFileBuilder& MidiFileBuilder::tempo(int t, double tick, double beatsPerMinute)
{
    // MIDI stores microseconds per quarter note: 120 BPM gives 500000, and 90 BPM is cut to
    // 666666.
    return event(t, juce::MidiMessage::tempoMetaEvent(static_cast<int>(60000000.0 / beatsPerMinute)), tick);
}

MidiFileBuilder& MidiFileBuilder::timeSignature(int t, double tick, int numerator, int denominator)
{
    return event(t, juce::MidiMessage::timeSignatureMetaEvent(numerator, denominator), tick);
}

MidiFileBuilder& MidiFileBuilder::note(int t, int channel, int noteNumber, int velocity, double startTick, double endTick)
{
    event(t, juce::MidiMessage::noteOn(channel, noteNumber, static_cast<juce::uint8>(velocity)), startTick);
    return event(t, juce::MidiMessage::noteOff(channel, noteNumber), endTick);
}

MidiFileBuilder& MidiFileBuilder::event(int t, juce::MidiMessage message, double tick)
{
    message.setTimeStamp(tick);
    track(t).addEvent(message);
    return *this;
}

std::vector<std::uint8_t> MidiFileBuilder::bytes() const
{
    juce::MidiFile file;
    file.setTicksPerQuarterNote(ticksPerQuarter);
    // A copy for each track, so that sorting leaves the builder unchanged.
    for (auto sequence : tracks)
    {
        sequence.sort();
        file.addTrack(sequence);
    }
    juce::MemoryOutputStream out;
    file.writeTo(out, 1);
    const auto* data = static_cast<const std::uint8_t*>(out.getData());
    return { data, data + out.getDataSize() };
}

} // namespace tambrix::test
