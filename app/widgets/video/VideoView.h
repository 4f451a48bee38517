#pragma once

#include "services/media/MpvPlayer.h"

#include <QImage>
#include <QWidget>

#include <memory>

class QAbstractButton;

// A looping clip on black, drawn from the player's software frames, with our own play/pause control. The
// clip opens one turn after the view first appears; the player is released one turn after the view goes. A
// clip that cannot play leaves the black area and one log line; nothing else depends on it.
class VideoView : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        QString address;
        MpvPlayer::Fit fit = MpvPlayer::Fit::contain;
        // The top corners are rounded by this much (the media areas of the first-run pages).
        int topCornerRadius = 0;
    };

    explicit VideoView(Options options, QWidget* parent = nullptr);
    ~VideoView() override;

    MpvPlayer* player() const { return held.get(); }
    const QString& address() const { return options.address; }
    // The last picture drawn, at the clip's size (null before the first).
    const QImage& currentFrame() const { return frame; }
    QAbstractButton* playPauseButton() const { return control; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void renderFrame();
    void togglePaused();
    void placeControl();

    Options options;
    std::shared_ptr<MpvPlayer> held;
    QImage frame;
    QAbstractButton* control;
    bool openScheduled = false;
};
