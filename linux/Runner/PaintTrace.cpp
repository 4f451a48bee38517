/*
 * Filters the events of a single widget and turns each paint into a line of text, held in a list
 * until it is taken. Choosing another widget removes the filter from the former one and empties
 * the list.
 */
#include "PaintTrace.h"

#include <QEvent>
#include <QPaintEvent>
#include <QVariant>
#include <QWidget>

#include <chrono>

namespace {

// A run paints 60 times a second: a minute of frames at most is kept between two reads.
constexpr qsizetype mostPaintsKept = 3600;

} // namespace

PaintTrace::PaintTrace(QObject* parent) : QObject(parent) {}

void PaintTrace::follow(QWidget* widget, const QByteArray& property)
{
    // Null when the former widget has been destroyed, and its filter is gone with it.
    if (followed)
        followed->removeEventFilter(this);
    followed = widget;
    propertyName = property;
    paints.clear();
    if (widget != nullptr)
        widget->installEventFilter(this);
}

QStringList PaintTrace::take()
{
    QStringList taken;
    // The swap leaves the trace empty, which also makes room again once the limit was reached.
    taken.swap(paints);
    return taken;
}

bool PaintTrace::eventFilter(QObject* watched, QEvent* event)
{
    // At the limit the new paints are left out and the oldest stay.
    if (event->type() == QEvent::Paint && watched == followed && paints.size() < mostPaintsKept)
    {
        const qint64 now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
        const QRect painted = static_cast<QPaintEvent*>(event)->region().boundingRect();
        // The filter runs before the widget paints, so the property is read as it stands then; a
        // line may read "812 0.5 0,0,40x20".
        paints.append(QStringLiteral("%1 %2 %3,%4,%5x%6")
                          .arg(now)
                          .arg(watched->property(propertyName.constData()).toString())
                          .arg(painted.x())
                          .arg(painted.y())
                          .arg(painted.width())
                          .arg(painted.height()));
    }
    return false;
}
