/*
 * Adapts one device entry to the drum-kit configurator's interface. Queries and first-generation
 * pad requests pass straight to the entry, while second-generation pad settings go to the protocol
 * handler that the entry holds. The entry is fixed at construction and must not be null, because
 * the methods use it without a check.
 */
#include "MidiDeviceEntryDrumKitSensor.h"

MidiDeviceEntryDrumKitSensor::MidiDeviceEntryDrumKitSensor(tambrix::MidiDeviceEntry::Ptr deviceEntry)
    : entry(std::move(deviceEntry))
{
    jassert(entry != nullptr);
}

bool MidiDeviceEntryDrumKitSensor::isSecondGeneration() const
{
    // Both conditions must hold: an entry marked V2 that has no handler yet counts as not
    // second-generation.
    return entry->getIsV2() && entry->getV2Handler() != nullptr;
}

juce::String MidiDeviceEntryDrumKitSensor::macAddress() const { return entry->getMacAddress(); }

bool MidiDeviceEntryDrumKitSensor::isFootSensor() const { return entry->getIsFootSensor(); }

void MidiDeviceEntryDrumKitSensor::sendPadConfig(juce::uint8 pad, int pitch, int yaw, juce::uint8 normalNote,
                                                 juce::uint8 leftNote, juce::uint8 rightNote, juce::uint8 spare,
                                                 juce::uint8 pitchController, juce::uint8 spare2,
                                                 juce::uint8 padSlot, juce::uint32 colour,
                                                 const juce::String& name)
{
    entry->sendPadConfig(pad, pitch, yaw, normalNote, leftNote, rightNote, spare, pitchController, spare2, padSlot,
                         colour, name);
}

void MidiDeviceEntryDrumKitSensor::sendPadRemove(juce::uint8 pad) { entry->sendPadRemove(pad); }

void MidiDeviceEntryDrumKitSensor::commitSensorConfig() { entry->commitSensorConfig(); }

void MidiDeviceEntryDrumKitSensor::setDrumKitPad(const SecondGenerationPad& pad)
{
    auto* handler = entry->getV2Handler();
    // Without a handler the pad is dropped silently; the caller gets no result to tell it so.
    if (handler == nullptr)
        return;
    // The arguments are positional: yaw comes before pitch here, whereas sendPadConfig takes pitch
    // before yaw.
    handler->setDrumKitPad(pad.padIndex, pad.notes[0], pad.notes[1], pad.notes[2], pad.notes[3], pad.leftHand[0],
                           pad.leftHand[1], pad.leftHand[2], pad.rightHand[0], pad.rightHand[1], pad.rightHand[2],
                           pad.yaw, pad.pitch, pad.radius, pad.reserved, pad.enabled);
}
