/*
 * Turns the widget's first paint event into a single queued call of the stored action, after which
 * the widget deletes itself.
 */
#include "FirstFrameProbe.h"

#include <QMetaObject>

FirstFrameProbe::FirstFrameProbe(std::function<void()> afterFirstFrame, QWidget* parent)
    : QWidget(parent), action(std::move(afterFirstFrame))
{
    setObjectName("firstFrameProbe");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 1, 1);
    raise();
}

void FirstFrameProbe::paintEvent(QPaintEvent*)
{
    if (fired)
        return;
    // Set before the call is queued, so a repaint that comes before it runs cannot queue a second
    // one.
    fired = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            action();
            deleteLater();
        },
        Qt::QueuedConnection);
}
