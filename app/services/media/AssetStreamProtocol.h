#pragma once

struct mpv_handle;
struct MpvLibrary;

// Serves "asset://<path>" to the video player from the application's own resources (":/<path>"), so the
// clips built into the program play without being written anywhere.
class AssetStreamProtocol
{
public:
    static constexpr const char* scheme = "asset";

    // Registers the protocol on one player; false (and one log line) when the player refuses it.
    static bool install(const MpvLibrary& mpv, mpv_handle* player);
};
