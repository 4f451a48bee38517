#pragma once

#include "WidgetRoute.h"

// A page that fades in (linearly) over a black barrier, such as the full-size profile picture.
class FadePageRoute : public WidgetRoute
{
    Q_OBJECT
public:
    static constexpr int fadeMs = 300;

    explicit FadePageRoute(QWidget* page) : WidgetRoute(page) {}

    Transition transition() const override { return Transition::fade; }
    int transitionMs() const override { return fadeMs; }
    QColor barrierColor() const override { return Qt::black; }
};
