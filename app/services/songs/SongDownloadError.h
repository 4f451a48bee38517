#pragma once

#include <stdexcept>

// A song file that could not be had: the host answered with nothing, or with bytes that are no whole file.
class SongDownloadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;

    static SongDownloadError notDownloaded() { return SongDownloadError("Can't download song"); }
    static SongDownloadError damaged() { return SongDownloadError("Song file is incomplete"); }
};
