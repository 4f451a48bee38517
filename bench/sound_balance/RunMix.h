#pragma once

#include "Audio/OutputMix.h"
#include "ManualAudioDevice.h"
#include "Music/MusicHandler.h"
#include "Synth/TambrixSynth.h"
#include "catalogue/SampleCatalogue.h"

#include <cstdint>
#include <vector>

// What a run plays, put together as the engine does: the synthesiser with a built-in kit, the song player
// with a demo song's tracks, both through the output mix, on a device whose blocks are rendered on demand.
// Every gain is 1.0: the mixer's default, which is also its maximum.
class RunMix
{
public:
    static constexpr int blockSize = 512;
    static constexpr double rate = TambrixSynth::renderSampleRate;
    using Stereo = std::vector<std::vector<float>>;

    explicit RunMix(SampleCatalogue::Kit kit);
    ~RunMix();

    // the double's demo song of that chapter (its seed), with or without its vocal track, played from the start
    void playBacking(int chapter, bool vocals);
    void stopBacking();

    TambrixSynth& synth() { return synthesiser; }
    const OutputLimiter& limiter() const { return mix.getLimiter(); }
    void resetMeasures();

    // renders whole blocks; `atBlock` is called before each with the block's index
    template <typename AtBlock>
    Stereo render(double seconds, AtBlock&& atBlock)
    {
        audio.device->clearRendered();
        const int blocks = static_cast<int>(seconds * rate / blockSize) + 1;
        for (int b = 0; b < blocks; ++b) {
            atBlock(b);
            audio.device->renderBlocks(1);
        }
        return audio.device->rendered();
    }
    Stereo render(double seconds) { return render(seconds, [](int) {}); }

private:
    TambrixSynth synthesiser;
    MusicHandler music;
    tambrix::test::ManualAudioSetup audio{rate, blockSize};
    OutputMix mix{audio.manager.getAudioCallbackLock()};
    std::vector<std::uint8_t> instrumental;
    std::vector<std::uint8_t> vocal;
    bool backingPlays = false;
};
