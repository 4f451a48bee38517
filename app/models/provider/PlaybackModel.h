#pragma once

#include "PlaybackTarget.h"
#include "models/enums/PlayAlongMode.h"
#include "models/enums/PlaybackType.h"
#include "services/EngineSender.h"

#include <QCoroTask>
#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class DurationModel;
class PlayAlongModel;
class Scheduler;
class SettingsStore;
class TambrixInteropSender;
class QWidget;

// The transport of one run: counting in, playing or paused; the end of a performance run; whether the song
// scrubber offers the sections as loops; and the run page's narrow sidebar.
class PlaybackModel : public PlaybackTarget
{
    Q_OBJECT

public:
    static inline const QString sidebarHiddenKey = QStringLiteral("sidebar-hidden");

    struct Dependencies
    {
        SettingsStore* settings = nullptr;      // none: the process's store
        TambrixInteropSender* sender = nullptr; // none: the process bridge's
        Scheduler* scheduler = nullptr;         // none: the process's
        // Closes the topmost page of the window (the pause dialog of a performance run); none: the root
        // navigator's.
        std::function<void()> closeTopPage;
    };

    PlaybackModel(PlayAlongMode mode, Dependencies dependencies);

    PlaybackType playbackType() const { return type; }
    bool loopSelectionOpen() const { return loopSelection; }
    PlayAlongMode mode() const { return runMode; }
    bool songFinished() const { return atSongEnd; }
    bool sidebarHidden() const { return sidebar; }
    bool sidebarAnimating() const { return animating; }
    void setSidebarAnimating(bool value) { animating = value; }
    bool isPaused() const override { return type == PlaybackType::paused; }
    bool finished() const override { return atSongEnd; }
    bool loopControlsShown() const override { return loopSelection; }
    const std::optional<QImage>& thumbImage() const { return thumb; }
    std::optional<int> imageScale() const { return scale; }

    // A new count-in from the position; the run driver plays it and then calls startPlaying.
    void playPressed(PlayAlongTarget& run, double position) override;
    void pausePressed() override;
    // The menu's and the sensors' play/pause.
    void togglePressed(DurationTarget& duration, PlayAlongTarget& run) override;
    void loopPressed();
    void startPlaying();
    // The run is left: paused, not finished, silently.
    void reset() override;
    void toggleSidebar() override;
    // The engine's position report: at the song end a performance run is finished, others rewind to 0.
    void timeUpdated(const SongTimes& times) override;
    // Loads the scrubber thumb for the display scale of the context once per scale.
    QCoro::Task<> setupImage(QWidget* context);

private:
    PlayAlongMode runMode;
    SettingsStore& settings;
    EngineSender sender;
    Scheduler& scheduler;
    std::function<void()> closeTopPage;

    PlaybackType type = PlaybackType::playing;
    bool loopSelection = false;
    bool atSongEnd = false;
    bool sidebar = false;
    bool animating = false;
    std::optional<QImage> thumb;
    std::optional<int> scale;
};
