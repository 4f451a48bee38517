#pragma once

#include "Tween.h"

// An opacity that fades from where it is to its new target over a fixed time whenever the target changes,
// for elements that are painted rather than widgets of their own.
class OpacityFade : public QObject
{
    Q_OBJECT
public:
    OpacityFade(int durationMs, bool visible, QObject* parent = nullptr);

    void setVisible(bool visible);
    bool target() const { return targetVisible; }
    double opacity() const { return tween.value(); }

signals:
    void changed();

private:
    Tween tween;
    int durationMs;
    bool targetVisible;
};
