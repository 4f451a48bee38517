#pragma once

#include "SampleTarget.h"

#include <QObject>
#include <QString>

#include <optional>

// The state of a short audio preview (a chapter's song preview, a drum sample, a tooltip sample): which item
// of the caller's list loads or plays, and the engine's position in it. One per process.
class SampleModel : public SampleTarget
{
    Q_OBJECT

public:
    double time() const { return position; }
    double duration() const { return length; }
    std::optional<int> loadingIndex() const { return loading; }
    std::optional<int> playingIndex() const { return playing; }

    // The engine's position report: its position and the song's length.
    void timeUpdated(double position, double length) override;
    void startLoading(int index);
    void startPlaying(int index);
    // Back to idle; notifies only when asked to.
    void endPlaying(bool notify);

    QString timeRemainingFormatted() const;

private:
    double position = 0;
    double length = 0;
    std::optional<int> loading;
    std::optional<int> playing;
};
