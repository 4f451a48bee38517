#pragma once

#include <QObject>
#include "models/classes/SongTimes.h"

class DurationTarget;
class PlayAlongTarget;

// The transport of a run: playing, paused or counting in, and whether the song reached its end.
class PlaybackTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // The engine's clock: at the end of the song the transport pauses (and a performance run finishes).
    virtual void timeUpdated(const SongTimes& times) = 0;
    // Restarts judging at the position and counts in.
    virtual void playPressed(PlayAlongTarget& playAlong, double position) = 0;
    virtual void pausePressed() = 0;
    // Pauses a playing run or resumes a paused one (the play/pause button of a stick and the menu).
    virtual void togglePressed(DurationTarget& duration, PlayAlongTarget& playAlong) = 0;
    virtual void toggleSidebar() = 0;
    // Clears the finished flag and pauses.
    virtual void reset() = 0;

    // Read by the highway's side panel; the transport model overrides them.
    virtual bool isPaused() const { return false; }
    // The song reached its end in a performance run.
    virtual bool finished() const { return false; }
    virtual bool loopControlsShown() const { return false; }

signals:
    void changed();
};
