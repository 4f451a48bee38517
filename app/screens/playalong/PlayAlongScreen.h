#pragma once

#include <QWidget>

#include <functional>
#include <memory>

class DurationModel;
class PlayAlongModel;
class PlayAlongWidget;
class PlaybackModel;

// The page of one run: it owns the run's three models and shows the playing area. When it closes, the
// engine bridge forgets the models before they go.
class PlayAlongScreen : public QWidget
{
    Q_OBJECT

public:
    PlayAlongScreen(std::unique_ptr<PlaybackModel> playback, std::unique_ptr<DurationModel> duration,
        std::unique_ptr<PlayAlongModel> run, std::function<void()> resetSongModels, QWidget* parent = nullptr);
    ~PlayAlongScreen() override;

    PlaybackModel& playbackModel() const { return *playback; }
    DurationModel& durationModel() const { return *duration; }
    PlayAlongModel& playAlongModel() const { return *run; }
    PlayAlongWidget* playingArea() const { return area; }

private:
    std::unique_ptr<PlaybackModel> playback;
    std::unique_ptr<DurationModel> duration;
    std::unique_ptr<PlayAlongModel> run;
    std::function<void()> resetSongModels;
    PlayAlongWidget* area = nullptr;
};
