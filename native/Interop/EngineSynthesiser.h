#pragma once

#include "Music/NoteSink.h"
#include "SynthesiserListener.h"

#include <juce_audio_devices/juce_audio_devices.h>

#include <vector>

class PadTriggerGate;

// The sampler synthesiser as the facade drives it. The defaults do nothing and render nothing, so the
// engine runs before the real synthesiser plugs in. Also where the song's guide notes and clicks play.
class EngineSynthesiser : public NoteSink
{
public:
    // One electronic-kit pad assignment: a kit part of a named device played as a MIDI note.
    struct KitPartAssignment
    {
        juce::String deviceName;
        int assignmentPartId = -1;
        int midiNote = -1;

        bool operator==(const KitPartAssignment&) const = default;
    };

    virtual ~EngineSynthesiser() = default;

    // Ignored when null or already present.
    virtual void addListener(SynthesiserListener*) {}
    // Creates the 128 voices and registers with the device handler.
    virtual void initialize() {}
    // What the audio device renders; null while there is nothing to render.
    virtual juce::AudioIODeviceCallback* audioCallback() { return nullptr; }

    void noteOn(int /*channel*/, int /*note*/, float /*velocity*/) override {}
    // While not 0, every incoming note plays and is reported as this note.
    virtual void setAssignmentStartedNote(int) {}
    // Clears the sound list under the synthesiser's lock.
    virtual void clearSounds() {}
    // Replaces the assignment list under the synthesiser's lock, so a note never sees half a list.
    virtual void setKitPartAssignments(std::vector<KitPartAssignment>) {}

    // The played keys its audio callback waits for at a block's start; none by default.
    virtual void setPadTriggerGate(const PadTriggerGate*) {}

    virtual void setMetronomeGainMaster(float) {}
    virtual void setGainMaster(float) {}
    virtual void setGuideGainMaster(float) {}
};
