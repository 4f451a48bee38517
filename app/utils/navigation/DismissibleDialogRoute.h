#pragma once

#include "WidgetRoute.h"

#include <qcoro/qcorotask.h>

#include <QMargins>

#include <functional>

// The standard dialog: the dialog widget (which draws its own frame) sits in the middle of the window above a
// dim barrier, at the size it asks for within the insets. A click on the barrier or Escape closes it, and
// nothing else happens: whoever waits on it learns only that it closed. A dialog that must stay until its
// own buttons close it switches the barrier off.
//
// The dialog fades in through an opacity effect on its widget, so a dialog that clips its corners with an
// effect of its own puts that effect on an inner widget.
class DismissibleDialogRoute : public WidgetRoute
{
    Q_OBJECT
public:
    struct Options
    {
        bool barrierDismissible = true;
        // The room kept clear between the dialog and the window's edges.
        QMargins insets { 16, 16, 16, 16 };
        // Where the dialog stands instead, given the stage (a bubble at its fixed place); the insets then play
        // no part.
        std::function<QRect(const QRect& stage)> placement {};
    };

    static constexpr int fadeMs = 150;
    static inline const QColor barrier { 0, 0, 0, 0x8A };

    explicit DismissibleDialogRoute(QWidget* dialog) : DismissibleDialogRoute(dialog, Options {}) {}
    DismissibleDialogRoute(QWidget* dialog, Options options) : WidgetRoute(dialog), options(options) {}

    // Shows the dialog above everything (on the root navigator of the context); completes once it has closed.
    // Without a navigator above the context the dialog is dropped and the task completes at once.
    static QCoro::Task<> show(QWidget* context, QWidget* dialog) { return show(context, dialog, Options {}); }
    // The options are read before the task first waits, so a temporary is safe here.
    static QCoro::Task<> show(QWidget* context, QWidget* dialog, const Options& options);

    Transition transition() const override { return Transition::fade; }
    int transitionMs() const override { return fadeMs; }
    QEasingCurve curve() const override { return QEasingCurve::OutCubic; }
    QColor barrierColor() const override { return barrier; }
    bool barrierDismissible() const override { return options.barrierDismissible; }
    QRect pageGeometry(const QRect& stage, const QWidget& page) const override;

private:
    Options options;
};
