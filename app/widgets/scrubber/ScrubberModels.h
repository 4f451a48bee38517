#pragma once

class DurationModel;
class PlayAlongModel;
class PlaybackModel;

// The three models of the open run that the song strips read; the strips rebuild when any of them notifies.
struct ScrubberModels
{
    PlayAlongModel* run = nullptr;
    PlaybackModel* playback = nullptr;
    DurationModel* duration = nullptr;
};
