#include "FrameTicker.h"

#include "Clock.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

const Clock& systemClock()
{
    static SystemClock clock;
    return clock;
}

} // namespace

FrameTicker::FrameTicker(QWidget* shownView, const Clock* frameClock, Drive frameDrive)
    : view(shownView)
    , clock(frameClock != nullptr ? *frameClock : systemClock())
    , drive(frameDrive)
{
    frameTimer.setSingleShot(true);
    frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&frameTimer, &QTimer::timeout, this, [this] {
        frameRequested = false;
        advanceFrame();
    });
}

FrameTicker::~FrameTicker() = default;

void FrameTicker::start()
{
    if (running)
        return;
    running = true;
    startMs = clock.elapsedMs();
    lastFrameMs = startMs;
    requestNextFrame();
}

void FrameTicker::stop()
{
    running = false;
    frameTimer.stop();
    frameRequested = false;
}

void FrameTicker::advanceFrame()
{
    if (!running)
        return;
    const qint64 now = clock.elapsedMs();
    const qint64 delta = now - lastFrameMs;
    lastFrameMs = now;
    // Ask for the next frame first: a listener may stop the ticker, which then drops the request.
    requestNextFrame();
    emit frame(delta, now - startMs);
}

int FrameTicker::frameIntervalMs() const
{
    const QScreen* screen = view ? view->screen() : nullptr;
    const double rate = screen != nullptr && screen->refreshRate() > 1 ? screen->refreshRate() : framesPerSecond;
    return std::clamp(static_cast<int>(std::lround(1000.0 / rate)), 4, 1000 / framesPerSecond);
}

void FrameTicker::requestNextFrame()
{
    if (!running || drive == Drive::manual || frameRequested)
        return;
    frameRequested = true;
    // Due one interval after the last frame: the time the frame itself took is not added to the wait.
    const qint64 due = lastFrameMs + frameIntervalMs();
    frameTimer.start(static_cast<int>(std::max<qint64>(0, due - clock.elapsedMs())));
}
