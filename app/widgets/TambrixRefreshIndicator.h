#pragma once

#include "RefreshIndicatorMode.h"

#include <qcoro/qcorotask.h>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class QVariantAnimation;
class Tween;

// Pull to refresh around a vertical list: pulling the list down at its top by a sixth of its height arms
// the indicator; letting go then runs the refresh action, with a spinner until it completes. On the desktop a
// pull is a mouse drag or a wheel or touchpad overscroll at the top.
class TambrixRefreshIndicator : public QWidget
{
    Q_OBJECT
public:
    using RefreshAction = std::function<QCoro::Task<>()>;
    enum class Side
    {
        top,
        bottom,
    };

    static constexpr double armedPosition = 2.0 / 3.0;
    static constexpr double dragContainerExtent = 0.25; // of the viewport's extent
    static constexpr int snapMs = 150;
    static constexpr int dismissMs = 200;
    static constexpr int indicatorInset = 40;
    static constexpr int spinnerRadius = 10;
    static constexpr double revealLimit = 1.5; // the reveal factor at position 1
    static constexpr int wheelEndMs = 150;

    // A list that grows upwards (newest at the bottom) is pulled up at its bottom and shows the indicator there.
    TambrixRefreshIndicator(QAbstractScrollArea* child, RefreshAction onRefresh, Qt::Orientation axis = Qt::Vertical,
                            bool growsUpwards = false, QWidget* parent = nullptr);

    std::optional<RefreshIndicatorMode> mode() const { return current; }
    std::optional<Side> side() const { return indicatorSide; }
    double position() const;
    double scale() const;
    QAbstractScrollArea* child() const { return list; }

    // The scroll notifications of the child's own scrollable, as the desktop input produces them.
    void scrollStarted(bool byUserDrag);
    // A scroll by `delta` points (positive moves the content up); `dragging` while the pointer holds it.
    void scrollUpdated(double delta, bool dragging);
    // Overscroll past the leading edge (negative when pulling down at the top).
    void overscrolled(double amount);
    void scrollEnded();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class IndicatorLayer;
    bool atLeadingEdge() const;
    double viewportExtent() const;
    void updatePosition();
    void showRefresh();
    void dismiss(RefreshIndicatorMode mode);
    QCoro::Task<> runRefresh();
    void endWheel();

    QAbstractScrollArea* list = nullptr;
    RefreshAction onRefresh;
    Qt::Orientation axis;
    bool growsUpwards;
    std::optional<RefreshIndicatorMode> current;
    std::optional<Side> indicatorSide;
    std::optional<double> dragOffset;
    Tween* positionController = nullptr;
    Tween* scaleController = nullptr;
    QWidget* layer = nullptr;
    QVariantAnimation* spin = nullptr;
    // Desktop input.
    bool mouseDragging = false;
    double lastPointerY = 0;
    bool wheelScrolling = false;
    quint64 wheelEnd = 0;
};
