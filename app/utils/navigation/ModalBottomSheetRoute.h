#pragma once

#include "Route.h"

#include <qcoro/qcorotask.h>

#include <QImage>
#include <QPointer>
#include <QSize>

class RoundedFace;

// A modal sheet that rises from the bottom of its navigator's area over a light barrier. It is as wide as the
// area allows within its size limits (centred when narrower) and as tall as its page asks, up to 9/16 of the
// area unless it may take the full height. A click on the barrier or Escape closes it.
class ModalBottomSheetRoute : public Route
{
    Q_OBJECT
public:
    struct Options
    {
        QColor background { 0xFFEFEFEF };
        int topRadius = 16;
        int elevation = 8; // the depth of its shadow; a transparent sheet casts none
        QSize minSize { 0, 0 };
        QSize maxSize { 640, QWIDGETSIZE_MAX };
        bool fullHeight = false;
    };

    static constexpr int riseMs = 250;
    static inline const QColor barrier { 0, 0, 0, 20 };

    explicit ModalBottomSheetRoute(QWidget* page) : ModalBottomSheetRoute(page, Options {}) {}
    ModalBottomSheetRoute(QWidget* page, Options options);
    ~ModalBottomSheetRoute() override;

    // Shows the page as a sheet on the navigator nearest to the context (so a sheet from the tab column rises in
    // the column); completes once it has closed. Without a navigator the page is dropped at once.
    static QCoro::Task<> show(QWidget* context, QWidget* page) { return show(context, page, Options {}); }
    // The options are read before the task first waits, so a temporary is safe here.
    static QCoro::Task<> show(QWidget* context, QWidget* page, const Options& options);
    // Exactly this size, on a transparent face: the sheets of the sensor pages.
    static Options fixedTransparent(QSize size);

    const Options& sheetOptions() const { return options; }
    // The sheet moves itself: its place follows the animation (see pageGeometry).
    Transition transition() const override { return Transition::appear; }
    int transitionMs() const override { return riseMs; }
    QEasingCurve curve() const override { return QEasingCurve::OutCubic; }
    QColor barrierColor() const override { return barrier; }
    bool barrierDismissible() const override { return true; }
    // The sheet's place at the current point of its animation: it rises by its own height from below the
    // bottom edge.
    QRect pageGeometry(const QRect& stage, const QWidget& page) const override;
    // Where the sheet stands once it has risen.
    QRect restingGeometry(const QRect& stage) const;
    // The page the caller gave, on the sheet's face.
    QWidget* content() const { return contentWidget; }

protected:
    QWidget* buildPage(QWidget* stage) override;
    void paintStage(QPainter& painter, const QRect& stage) const override;

private:
    const QImage& shadowFor(QSize sheet) const;

    Options options;
    QPointer<QWidget> contentWidget;
    bool installed = false;
    mutable QImage shadow; // the blurred shadow of the current sheet size, drawn once per size
    mutable QSize shadowSize;
};
