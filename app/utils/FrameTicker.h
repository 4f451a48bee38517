#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class Clock;
class QWidget;

// The per-frame clock of a run screen: while running, it calls back once per display frame with the time
// since the previous frame and since the start, at the refresh rate of the screen that shows the view (60 a
// second without one). A frame repaints only what it changed: the window's own update request is not used,
// because it repaints every widget of the window. Tests leave it undriven and call advanceFrame()
// themselves after stepping a ManualClock.
class FrameTicker : public QObject
{
    Q_OBJECT

public:
    enum class Drive
    {
        window, // frames come from the display
        manual, // frames come only from advanceFrame()
    };

    static constexpr int framesPerSecond = 60;

    // The view and the clock must outlive the ticker; none means the process's clock.
    explicit FrameTicker(QWidget* view, const Clock* clock = nullptr, Drive drive = Drive::window);
    ~FrameTicker() override;

    void start();
    void stop();
    bool isRunning() const { return running; }

    // Milliseconds since start() at the last frame.
    qint64 elapsedMs() const { return lastFrameMs - startMs; }
    // The time between two frames for the view's screen.
    int frameIntervalMs() const;

    // One frame now: emits frame() with the clock's time. Does nothing while stopped.
    void advanceFrame();

signals:
    // One display frame: milliseconds since the previous frame (0 for the first) and since start().
    void frame(qint64 deltaMs, qint64 elapsedMs);

private:
    void requestNextFrame();

    QPointer<QWidget> view;
    const Clock& clock;
    Drive drive;
    QTimer frameTimer;
    bool running = false;
    bool frameRequested = false;
    qint64 startMs = 0;
    qint64 lastFrameMs = 0;
};
