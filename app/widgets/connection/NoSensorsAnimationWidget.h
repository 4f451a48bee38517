#pragma once

#include <QPixmap>

#include <array>
#include <QWidget>

class Tween;

// The searching picture: a sensor over three pulses that fade in one after the other, every 500 ms.
class NoSensorsAnimationWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int side = 224;
    static constexpr int frameMs = 500;
    static constexpr int switchMs = 300;

    explicit NoSensorsAnimationWidget(QWidget* parent = nullptr);

    int frame() const { return frameNumber; }
    QSize sizeHint() const override { return { side, side }; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void nextFrame();
    QPixmap framePicture(int number) const;

    Tween* pulse;
    Tween* crossFade;
    int frameNumber = 1;
    int previousFrame = 0; // the frame fading out during a switch; 0 for none
    bool started = false;
    QPixmap sensor;
    std::array<QPixmap, 3> frames;
};
