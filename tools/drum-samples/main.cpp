// Writes our own drum samples as MP3 files below the given folder (assets/samples/<name>.mp3) and a resource
// list of them for the resource compiler.
#include "DrumSynth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr float previewPeak = 0.631f;  // -4 dBFS: the encoder moves the peaks of noisy attacks by a few dB

bool encode(const std::vector<float>& samples, const std::filesystem::path& file)
{
    lame_t encoder = lame_init();
    if (encoder == nullptr)
        return false;
    lame_set_in_samplerate(encoder, DrumSynth::sampleRate);
    lame_set_num_channels(encoder, 1);
    lame_set_mode(encoder, MONO);
    lame_set_brate(encoder, 128);
    lame_set_quality(encoder, 2);
    if (lame_init_params(encoder) < 0)
    {
        lame_close(encoder);
        return false;
    }
    std::vector<unsigned char> mp3(samples.size() * 5 / 4 + 7200);
    std::vector<float> right(samples.size(), 0.0f);
    const int written = lame_encode_buffer_ieee_float(encoder, samples.data(), right.data(), static_cast<int>(samples.size()),
        mp3.data(), static_cast<int>(mp3.size()));
    if (written < 0)
    {
        lame_close(encoder);
        return false;
    }
    const int flushed = lame_encode_flush(encoder, mp3.data() + written, static_cast<int>(mp3.size()) - written);
    lame_close(encoder);
    if (flushed < 0)
        return false;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(mp3.data()), written + flushed);
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER RESOURCE_LIST.qrc\n", argv[0]);
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    std::filesystem::create_directories(root / "assets" / "samples");
    std::ofstream list(argv[2]);
    list << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const std::string& name : DrumSynth::names())
    {
        const std::string relative = "assets/samples/" + name + ".mp3";
        std::vector<float> samples = DrumSynth::render(name);
        // The sounds' partials add up beyond full scale; cutting them off there clipped every hard attack.
        // Each preview plays alone, so each is scaled to the same peak with headroom for the encoder.
        float peak = 1e-6f;
        for (const float sample : samples)
            peak = std::max(peak, std::abs(sample));
        for (float& sample : samples)
            sample *= previewPeak / peak;
        if (!encode(samples, root / relative))
        {
            std::fprintf(stderr, "drum samples: cannot write %s\n", relative.c_str());
            return 1;
        }
        list << "    <file>" << relative << "</file>\n";
    }
    list << "  </qresource>\n</RCC>\n";
    return list ? 0 : 1;
}
