/*
 * Wraps a Tween whose value is the opacity and passes its value changes on as changed().
 */
#include "OpacityFade.h"

OpacityFade::OpacityFade(int durationMs, bool visible, QObject* parent)
    : QObject(parent), tween(durationMs), durationMs(durationMs), targetVisible(visible)
{
    // Set before the connection, so the starting opacity emits no changed().
    tween.setValue(visible ? 1.0 : 0.0);
    connect(&tween, &Tween::valueChanged, this, &OpacityFade::changed);
}

void OpacityFade::setVisible(bool visible)
{
    // Repeating the current target leaves a running fade alone instead of restarting its time.
    if (visible == targetVisible)
        return;
    targetVisible = visible;
    tween.animateTo(visible ? 1.0 : 0.0, durationMs);
}
