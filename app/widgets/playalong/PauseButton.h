#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class DurationModel;
class ImageButton;
class PlayAlongModel;
class PlaybackModel;
class Tween;

// The pause button of a playing run, in the song scrubber (small) and in the narrow side panel (big). Its
// width follows whether it is shown; in a tutorial or guided run a press also starts the pass over, as the
// transport's toggle does, so that the pause dialog offers a clean restart.
class PauseButton : public QWidget
{
    Q_OBJECT
public:
    static constexpr int bigWidth = 94;
    static constexpr int smallWidth = 70;
    static constexpr int smallSpace = 16; // kept on the small button's right
    static constexpr int resizeMs = 300;

    struct Models
    {
        PlayAlongModel* run = nullptr;
        PlaybackModel* playback = nullptr;
        DurationModel* duration = nullptr;
    };

    PauseButton(bool shown, bool big, Models models, QWidget* parent = nullptr);

    // "pause-button", "-big" for the big one, "-blue" outside practice runs, ".png"; the plain image with
    // guided practice.
    static QString imageName(bool big, bool practiceRun, bool guidedPractice);
    static int targetWidth(bool shown, bool big) { return big ? bigWidth : shown ? smallWidth : 0; }

    void setShown(bool shown);
    bool isShown() const { return shownFlag; }
    // The button itself; none while not shown.
    ImageButton* button() const;
    QString assetPath() const;
    bool pressable() const;

    QSize sizeHint() const override;

    void press();

private:
    void refresh();

    bool shownFlag;
    bool big;
    Models models;
    QPointer<ImageButton> image;
    Tween* widthTween = nullptr;
    double fromWidth = 0;
    double toWidth = 0;
};
