#pragma once

#include "WidgetRoute.h"

// The sliding page: in from the trailing edge, or up from the bottom as a full-screen dialog.
class PageRoute : public WidgetRoute
{
    Q_OBJECT
public:
    static constexpr int slideMs = 400;

    explicit PageRoute(QWidget* page, bool fullscreenDialog = false)
        : WidgetRoute(page), fullscreenDialog(fullscreenDialog) {}

    bool isFullscreenDialog() const { return fullscreenDialog; }
    Transition transition() const override { return fullscreenDialog ? Transition::slideUp : Transition::slide; }
    int transitionMs() const override { return slideMs; }
    QEasingCurve curve() const override { return QEasingCurve::OutCubic; }

private:
    bool fullscreenDialog;
};
