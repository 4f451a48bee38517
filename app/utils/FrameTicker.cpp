#include "FrameTicker.h"

#include "Clock.h"

#include <QEvent>
#include <QWidget>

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
    fallbackTimer.setSingleShot(true);
    fallbackTimer.setTimerType(Qt::PreciseTimer);
    fallbackTimer.setInterval(1000 / framesPerSecond);
    connect(&fallbackTimer, &QTimer::timeout, this, [this] {
        frameRequested = false;
        advanceFrame();
    });
}

FrameTicker::~FrameTicker()
{
    if (watchedWindow)
        watchedWindow->removeEventFilter(this);
}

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
    fallbackTimer.stop();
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

bool FrameTicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == watchedWindow && event->type() == QEvent::UpdateRequest && frameRequested)
    {
        frameRequested = false;
        advanceFrame();
    }
    return QObject::eventFilter(watched, event);
}

void FrameTicker::requestNextFrame()
{
    if (!running || drive == Drive::manual || frameRequested)
        return;
    frameRequested = true;
    QWindow* window = displayWindow();
    if (window != watchedWindow)
    {
        if (watchedWindow)
            watchedWindow->removeEventFilter(this);
        watchedWindow = window;
        if (window != nullptr)
            window->installEventFilter(this);
    }
    if (window != nullptr && window->isExposed())
        window->requestUpdate();
    else
        fallbackTimer.start();
}

QWindow* FrameTicker::displayWindow() const
{
    if (!view || !view->isVisible())
        return nullptr;
    return view->window()->windowHandle();
}
