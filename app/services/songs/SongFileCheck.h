#pragma once

#include <QByteArray>

// Tells a whole song file from a truncated one or from an error page that a server sent in its place.
class SongFileCheck
{
public:
    // A standard MIDI file: the header chunk and as many complete chunks as it announces tracks.
    static bool isCompleteMidiFile(const QByteArray& bytes);
    // An MP3 file of MPEG layer III frames, optionally after an ID3v2 tag and before an ID3v1 tag, whose
    // last frame is complete.
    static bool isCompleteMp3File(const QByteArray& bytes);
};
