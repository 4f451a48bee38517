// The JUCE port provider on the machine's real ALSA sequencer, with virtual ports of our own. Skipped where
// the machine has no sequencer (as in CI containers).
#include "NativeTestSupport.h"
#include "Sensor/JuceMidiPortProvider.h"
#include "Sensor/MidiPortPairing.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <gtest/gtest.h>

#include <atomic>

namespace tambrix::test {
namespace {

// Serves both callback interfaces, but counts only what comes through the provider's port. The
// JUCE overload is empty: it is there because creating the virtual input takes a callback. The
// count is atomic because MIDI callbacks run outside the test's thread.
class NoteCounter : public MidiInputPortCallback, public juce::MidiInputCallback
{
public:
    void handleIncomingMidiMessage(MidiInputPort&, const juce::MidiMessage& message) override
    {
        // JUCE does not take a note-on with velocity 0 for a note-on here, so such a message is
        // not counted.
        if (message.isNoteOn())
            ++notes;
    }
    void handleIncomingMidiMessage(juce::MidiInput*, const juce::MidiMessage&) override {}
    std::atomic<int> notes { 0 };
};

int indexOf(const juce::Array<MidiPortInfo>& ports, const juce::String& name)
{
    for (int i = 0; i < ports.size(); ++i)
        if (ports.getReference(i).name == name)
            return i;
    return -1;
}

TEST(AlsaMidiPorts, AVirtualDeviceIsListedPairedAndDeliversItsNotes)
{
    if (!juce::File("/dev/snd/seq").exists())
        GTEST_SKIP() << "no ALSA sequencer on this machine";

    const juce::String name = "Tambrix Test Device " + juce::String(juce::Random::getSystemRandom().nextInt(100000));
    // Declared before the ports that refer to it, so it is destroyed after them.
    NoteCounter counter;
    // The device's two directions, as a sensor's driver would publish them.
    auto deviceOut = juce::MidiOutput::createNewDevice(name);
    auto deviceIn = juce::MidiInput::createNewDevice(name, &counter);
    if (deviceOut == nullptr || deviceIn == nullptr)
        GTEST_SKIP() << "the ALSA sequencer refused virtual ports";

    // Created after the virtual ports, so that they exist when the lists are read.
    JuceMidiPortProvider provider;
    const auto inputs = provider.getAvailableInputs();
    const auto outputs = provider.getAvailableOutputs();
    const int inputIndex = indexOf(inputs, name);
    ASSERT_GE(inputIndex, 0);
    // The two lists are numbered separately: an index into the inputs says nothing about the
    // outputs until the pairing translates it.
    const int outputIndex = MidiPortPairing::findOutputFor(inputs, outputs, inputIndex);
    ASSERT_GE(outputIndex, 0);
    EXPECT_EQ(outputs.getReference(outputIndex).name, name);

    auto input = provider.openInput(inputIndex, counter);
    ASSERT_NE(input, nullptr);
    input->start();
    input->setName("renamed");
    EXPECT_EQ(input->getName(), "renamed");
    EXPECT_NE(provider.openOutput(outputIndex), nullptr);

    // The cast picks the overload that takes a velocity from 0 to 127, not the one with a float
    // from 0 to 1.
    deviceOut->sendMessageNow(juce::MidiMessage::noteOn(1, 38, static_cast<uint8_t>(100)));
    EXPECT_TRUE(runMainLoopUntil([&] { return counter.notes.load() > 0; }));
    input->stop();
}

} // namespace
} // namespace tambrix::test
