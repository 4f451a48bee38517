#pragma once

#include "PlayAlongFrame.h"
#include "utils/FrameTicker.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Clock;
class DurationModel;
class PlaybackModel;
class PlayAlongModel;
class RunDriver;

// The playing area of a run page: one view slot that shows either the note highway or the sheet music, and
// the run's per-frame clock. A view follows the area: it reads frame() and the run models, and repaints on
// frameAdvanced().
class PlayAlongWidget : public QWidget
{
    Q_OBJECT
    // Read from outside the program (the end-to-end tests' probe) to time hits against the song.
    Q_PROPERTY(double judgingTime READ judgingTime)

public:
    // The run's models, owned by the run page; any of them may be missing in a view's own tests.
    struct Models
    {
        PlayAlongModel* run = nullptr;
        DurationModel* duration = nullptr;
        PlaybackModel* playback = nullptr;
    };

    // Puts a view of a test's own in a slot instead of the highway or the notation (the area becomes its
    // parent); an empty factory restores the real view.
    using ViewFactory = std::function<QWidget*(PlayAlongWidget& area)>;
    static void setHighwayFactory(ViewFactory factory);
    static void setSheetMusicFactory(ViewFactory factory);

    struct Options
    {
        // Sheet music instead of the highway.
        bool sheetMusic = false;
        // None means the process's clock.
        const Clock* clock = nullptr;
        FrameTicker::Drive drive = FrameTicker::Drive::window;
    };

    PlayAlongWidget(Models models, Options options, QWidget* parent = nullptr);
    ~PlayAlongWidget() override;

    bool showsSheetMusic() const { return sheetMusic; }
    const Models& models() const { return runModels; }
    const PlayAlongFrame& frame() const { return currentFrame; }
    FrameTicker& ticker() { return frameTicker; }
    // The slot's view: the highway, the notation, or a test's own view.
    QWidget* view() const { return slotView; }

    // Called by the run's driver with the state of each frame; views are told with frameAdvanced().
    void showFrame(const PlayAlongFrame& frame);

    // The run's driver: it gets every frame from now on and starts once the area is first shown.
    void setDriver(std::unique_ptr<RunDriver> driver);
    RunDriver* driver() const { return runDriver.get(); }
    // The driver's judging time; NaN while there is no driver.
    double judgingTime() const;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    void frameAdvanced();

private:
    QWidget* buildView();

    Models runModels;
    bool sheetMusic;
    FrameTicker frameTicker;
    PlayAlongFrame currentFrame;
    QWidget* slotView = nullptr;
    std::unique_ptr<RunDriver> runDriver;
    bool firstFrameShown = false;
};
