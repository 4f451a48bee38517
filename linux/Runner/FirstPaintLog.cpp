/*
 * An event filter on the whole application gathers every widget that gets its first paint event,
 * and a queued call then gives all of them one shared time. Later paints find the widget already
 * stamped and add nothing. A query afterwards looks through the stamps of a widget and its
 * descendants for the earliest.
 */
#include "FirstPaintLog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>

#include <chrono>

FirstPaintLog::FirstPaintLog(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

qint64 FirstPaintLog::firstFrameNs(const QWidget* widget) const
{
    qint64 first = stamps.value(widget, -1);
    // A negative value stands for no stamp: with the widget itself at -1 and two children at 700
    // and 500, the result is 500.
    for (const QWidget* child : widget->findChildren<QWidget*>())
        if (const qint64 stamp = stamps.value(child, -1); stamp >= 0 && (first < 0 || stamp < first))
            first = stamp;
    return first;
}

bool FirstPaintLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched->isWidgetType() && !stamps.contains(watched)
        && !paintedThisFrame.contains(watched))
    {
        // A window's frame is painted and flushed within one turn of the event loop: the next turn sees
        // it drawn.
        if (paintedThisFrame.isEmpty())
            QMetaObject::invokeMethod(this, &FirstPaintLog::frameDrawn, Qt::QueuedConnection);
        paintedThisFrame.insert(watched, watched);
    }
    return false;
}

void FirstPaintLog::frameDrawn()
{
    const qint64 now =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    for (const QPointer<QObject>& widget : std::as_const(paintedThisFrame))
    {
        // The pointer is null when the widget was destroyed between its paint event and this call.
        if (widget.isNull())
            continue;
        stamps.insert(widget, now);
        // Without this, a new widget created at the same address would pass for one already
        // painted.
        connect(widget, &QObject::destroyed, this, [this](QObject* gone) { stamps.remove(gone); });
    }
    paintedThisFrame.clear();
}
