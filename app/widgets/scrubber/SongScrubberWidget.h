#pragma once

#include "BigScrubberWidget.h"
#include "ScrubberModels.h"

#include <QPointer>
#include <QWidget>

class PauseButton;
class QLabel;
class SmallScrubberWidget;
class Tween;

// The run's transport strip: the played time, the song strip (the thin progress strip, or the section
// tiles while the learner picks a loop), the looped section's name or the song title, the remaining time
// and the pause button. The name slides out of sight while a performance or free practice run is paused.
class SongScrubberWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int performanceHeight = 54;
    static constexpr int animationMs = 300;
    static constexpr int timeSidePadding = 24;
    static constexpr int labelSidePadding = 8;
    // The name rests this many of its own heights below its place while hidden.
    static constexpr double hiddenOffset = 10;

    explicit SongScrubberWidget(ScrubberModels models, QWidget* parent = nullptr);
    ~SongScrubberWidget() override;

    SmallScrubberWidget* smallStrip() const { return small; }
    BigScrubberWidget* bigStrip() const { return big; }
    PauseButton* pauseButton() const { return pause; }
    QString sectionLabelText() const;
    QString currentTimeText() const;
    QString remainingTimeText() const;
    // 0: the name out of sight, 1: in place.
    double labelSlide() const;
    bool sectionLabelShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void playbackModelListener();
    void placeLabel();
    void showBigStrip(bool shown);
    BigScrubberWidget::Inputs bigStripInputs() const;
    bool pauseHidesLabel() const;

    ScrubberModels models;
    QWidget* stripBox;
    SmallScrubberWidget* small;
    QPointer<BigScrubberWidget> big;
    Tween* stripHeight;
    QLabel* currentTime;
    QLabel* remainingTime;
    QWidget* labelBox;
    QWidget* marquee = nullptr;
    QLabel* sectionLabel;
    Tween* animationController;
    PauseButton* pause;
    QMetaObject::Connection playbackModelListenerConnection;
};
