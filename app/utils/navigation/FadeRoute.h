#pragma once

#include "WidgetRoute.h"

// The cross-dissolving page of TambrixNavigator::push: fades in over 300 ms, or, without animation,
// appears unchanged after 1 ms.
class FadeRoute : public WidgetRoute
{
    Q_OBJECT
public:
    static constexpr int fadeMs = 300;
    static constexpr int instantMs = 1;

    FadeRoute(QWidget* page, bool animated) : WidgetRoute(page), animated(animated) {}

    bool isAnimated() const { return animated; }
    Transition transition() const override { return animated ? Transition::fade : Transition::appear; }
    int transitionMs() const override { return animated ? fadeMs : instantMs; }

private:
    bool animated;
};
