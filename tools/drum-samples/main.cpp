// Writes our own drum samples as MP3 files below the given folder (assets/samples/<name>.mp3) and a resource
// list of them for the resource compiler.
#include "DrumSynth.h"

#include <lame/lame.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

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
        for (float& sample : samples)
            sample = std::clamp(sample, -1.0f, 1.0f);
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
