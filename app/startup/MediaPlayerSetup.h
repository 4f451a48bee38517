#pragma once

// Prepares the process for the video player (libmpv) before any player exists: libmpv refuses to create a
// player unless numbers are formatted the "C" way, and QApplication sets the user's number locale at start.
class MediaPlayerSetup
{
public:
    static void ensureInitialized();
};
