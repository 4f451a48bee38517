// Writes the double's demo songs below the given folder, mirroring the server's paths:
// courses/{course}/chapters/{chapter}/{basic|moderate|challenging}/midi.mid, instruments.mp3, vocals.mp3
// (chapters with vocals), preview.mp3, and tooltips/{id}/sample.mp3.
#include "DemoSongWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

struct DemoChapter
{
    int course;
    int chapter;
    bool vocals;
    // The moderate level plays the basic groove: kick and snare only, so two pads pass it.
    bool plainModerate = false;
};

// The chapters of the double's demo courses (DemoCourses.cpp lists the same ones).
constexpr DemoChapter chapters[] = {
    { 1, 11, true },
    { 1, 12, false },
    { 2, 21, false },
    { 3, 31, true },
    { 25, 251, false },
    { 31, 311, false },
    { 6, 61, false, true },
    { 6, 62, false },
    { 20, 201, false },
};
constexpr int tooltipIds[] = { 1, 2, 3, 4, 5 };

bool write(const std::filesystem::path& path, const demo_songs::Bytes& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: tambrix-demo-songs OUTPUT-FOLDER\n");
        return 2;
    }
    using demo_songs::DemoSongWriter;
    const std::filesystem::path root(argv[1]);
    const char* levels[] = { "basic", "moderate", "challenging" };
    bool ok = true;
    for (const DemoChapter& chapter : chapters)
    {
        const auto folder = root / "courses" / std::to_string(chapter.course) / "chapters" / std::to_string(chapter.chapter);
        for (int level = 0; level < 3; ++level)
        {
            const int groove = chapter.plainModerate && level == 1 ? 0 : level;
            ok = write(folder / levels[level] / "midi.mid", DemoSongWriter::midiFile(DemoSongWriter::drumPart(groove))) && ok;
        }
        ok = write(folder / "instruments.mp3", DemoSongWriter::backingTrack(chapter.chapter, DemoSongWriter::songSeconds())) && ok;
        if (chapter.vocals)
            ok = write(folder / "vocals.mp3", DemoSongWriter::vocalTrack(chapter.chapter, DemoSongWriter::songSeconds())) && ok;
        ok = write(folder / "preview.mp3", DemoSongWriter::backingTrack(chapter.chapter, 2.0)) && ok;
    }
    for (const int id : tooltipIds)
        ok = write(root / "tooltips" / std::to_string(id) / "sample.mp3", DemoSongWriter::vocalTrack(id, 1.0)) && ok;
    if (!ok)
    {
        std::fprintf(stderr, "tambrix-demo-songs: could not write below %s\n", argv[1]);
        return 1;
    }
    // The stamp the build waits for: written last, so it exists only when every song does.
    return write(root / "songs.stamp", { 'o', 'k', '\n' }) ? 0 : 1;
}
