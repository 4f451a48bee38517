#pragma once

#include "Route.h"
#include "widgets/animation/Curves.h"

#include <functional>

// A dialog-like page that fades in through an ease-out curve; its page comes from a builder given the stage
// as the context, so the page can find its navigator while it is built.
class HeroDialogRoute : public Route
{
    Q_OBJECT
public:
    using Builder = std::function<QWidget*(QWidget* context)>;
    static constexpr int fadeMs = 300;

    explicit HeroDialogRoute(Builder builder) : builder(std::move(builder)) {}

    Transition transition() const override { return Transition::fade; }
    int transitionMs() const override { return fadeMs; }
    QEasingCurve curve() const override { return Curves::easeOut(); }
    QColor barrierColor() const override { return QColor(0, 0, 0, 0x8A); }

protected:
    QWidget* buildPage(QWidget* stage) override { return builder ? builder(stage) : nullptr; }

private:
    Builder builder;
};
