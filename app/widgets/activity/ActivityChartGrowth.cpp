/*
 * Delays a tween's first run through the shared scheduler and lets replay() drop that wait and
 * restart from 0, with progressed() telling the views when to repaint.
 */
#include "ActivityChartGrowth.h"

#include "widgets/animation/Curves.h"
#include "widgets/animation/Tween.h"

ActivityChartGrowth::ActivityChartGrowth(QObject* parent) : QObject(parent), controller(new Tween(durationMs, this))
{
    connect(controller, &Tween::valueChanged, this, &ActivityChartGrowth::progressed);
    // The delay's task belongs to this object: a card gone before it ends starts nothing.
    pendingStart = Scheduler::shared().schedule(std::chrono::milliseconds(startDelayMs), this, [this] {
        // Cleared before the start, so replay() and the destructor do not cancel a task that has
        // already run.
        pendingStart = 0;
        controller->forward();
    });
}

ActivityChartGrowth::~ActivityChartGrowth()
{
    if (pendingStart != 0)
        Scheduler::shared().cancel(pendingStart);
}

double ActivityChartGrowth::progress() const { return controller->curved(Curves::elasticOut()); }

double ActivityChartGrowth::value() const { return controller->value(); }

bool ActivityChartGrowth::running() const { return controller->isRunning() || pendingStart != 0; }

void ActivityChartGrowth::replay()
{
    // Without this, a replay 200 ms in would be followed by the delayed start 400 ms later.
    if (pendingStart != 0)
    {
        Scheduler::shared().cancel(pendingStart);
        pendingStart = 0;
    }
    controller->setValue(0);
    controller->forward();
    emit progressed();
}
