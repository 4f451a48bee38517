#pragma once

#include "models/classes/ConnectedSensors.h"
#include "models/run/NoteHit.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

class CourseTarget;
class DurationModel;
class ImageButton;
class NotesTarget;
class PlayAlongModel;
class PlaybackModel;
class Tween;
class VolumeModel;

// The transport row of a free practice run, open while the run is paused: metronome and volume sheets, play
// (a new count-in), the loop chooser and closing the run. Other runs show nothing.
class PlaybackControls : public QWidget
{
    Q_OBJECT
public:
    static constexpr int openHeight = 94;
    static constexpr int closedHeight = 1;
    static constexpr int resizeMs = 300;
    static constexpr int gap = 8;

    struct Models
    {
        PlayAlongModel* run = nullptr;
        PlaybackModel* playback = nullptr;
        DurationModel* duration = nullptr;
    };
    // What the row reaches beyond the run; each member left empty takes the application's own.
    struct Dependencies
    {
        std::function<bool()> verifiedUser;
        std::function<NotesTarget*()> notes;
        std::function<ConnectedSensors()> sensors;
        std::function<CourseTarget*()> course;
        std::function<VolumeModel*()> mixer;
        // Closes the run's tracking with its valid hits and uploads it, not awaited.
        std::function<void(std::vector<NoteHit> validHits)> endTracking;
    };

    explicit PlaybackControls(Models models, QWidget* parent = nullptr);
    PlaybackControls(Models models, Dependencies dependencies, QWidget* parent = nullptr);

    // The row's pictures decoded ahead of their first paint, so the row shows complete when it opens.
    static const QStringList& preloadedImages();

    // Whether the run has the row at all: a practice run without guided practice.
    bool offered() const;
    int targetHeight() const;
    QWidget* row() const { return buttons; }
    ImageButton* loopButton() const { return loop; }

    void openMetronomeSheet();
    void openVolumeSheet();
    // Ends the run: its tracking (for a verified user, not awaited), the models back to their start, and the
    // run page closes.
    void closeRun();

private:
    void refresh();

    Models models;
    Dependencies deps;
    QWidget* buttons = nullptr;
    ImageButton* loop = nullptr;
    Tween* heightTween = nullptr;
    int fromHeight = 0;
    int toHeight = 0;
};
