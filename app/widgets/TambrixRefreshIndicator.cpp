/*
 * Wraps a scroll area and turns pulls past its leading edge into a refresh with a spinner drawn on
 * top. The event filter translates mouse and wheel input on the viewport into scroll calls, which
 * add up dragOffset and move the mode from drag to armed. Letting go while armed snaps to the
 * resting position, runs the action and ends in done; letting go earlier ends in canceled. The
 * mode in current steers everything: it is empty when idle, and a new pull can start only then.
 * Two tweens hold the spinner's position and shrinkage, and the layer repaints as they change.
 */
#include "TambrixRefreshIndicator.h"

#include "animation/Tween.h"
#include "elements/TambrixProgressIndicator.h"
#include "utils/Scheduler.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>

// Draws the indicator over the list while a mode is active; lets every click through.
class TambrixRefreshIndicator::IndicatorLayer : public QWidget
{
public:
    explicit IndicatorLayer(TambrixRefreshIndicator* owner) : QWidget(owner), owner(owner)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        painterIndicator = new TambrixProgressIndicator(2 * spinnerRadius, TambrixProgressIndicator::Brightness::light,
                                                        std::nullopt, this);
        // Stays hidden as a widget; paintEvent() uses it only to draw through paintAt().
        painterIndicator->hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!owner->current.has_value())
            return;
        // The indicator's box holds the 40-point inset and the spinner. It is revealed from the edge by the reveal
        // factor (up to 1.5 times its height) with the box held against the revealed part's far side, so the
        // spinner comes out from behind the edge, sits 40 points in at the arming point and goes further with a
        // longer pull.
        const double boxHeight = indicatorInset + 2.0 * spinnerRadius;
        const double revealHeight = owner->position() * revealLimit * boxHeight;
        // scale() runs from 0 to 1 as a finished refresh leaves, so the spinner's size runs from 1
        // down to 0.
        const double size = 1.0 - owner->scale();
        if (revealHeight <= 0 || size <= 0)
            return;
        QPainter painter(this);
        const bool top = owner->indicatorSide.value_or(Side::top) == Side::top;
        const QRectF visible = top ? QRectF(0, 0, width(), revealHeight) : QRectF(0, height() - revealHeight, width(), revealHeight);
        painter.setClipRect(visible);
        // The centre starts one radius behind the edge. When the whole box is revealed it lies at
        // the inset plus one radius, which puts the spinner's near side 40 points in.
        const double centreFromEdge = revealHeight - spinnerRadius;
        painter.translate(width() / 2.0, top ? centreFromEdge : height() - centreFromEdge);
        painter.scale(size, size);
        // The spinner fades in with the pull and is fully opaque from the arming point on.
        painter.setOpacity(std::min(1.0, owner->position() / armedPosition));
        // Before the refresh runs the phase is 0, so a pulled spinner moves without turning.
        const double phase = owner->spin->state() == QAbstractAnimation::Running ? owner->spin->currentValue().toDouble() : 0;
        painterIndicator->paintAt(painter, QRectF(-spinnerRadius, -spinnerRadius, 2 * spinnerRadius, 2 * spinnerRadius), phase);
    }

private:
    TambrixRefreshIndicator* owner;
    TambrixProgressIndicator* painterIndicator;
};

TambrixRefreshIndicator::TambrixRefreshIndicator(QAbstractScrollArea* child, RefreshAction action, Qt::Orientation axis,
                                                 bool growsUpwards, QWidget* parent)
    : QWidget(parent), list(child), onRefresh(std::move(action)), axis(axis), growsUpwards(growsUpwards)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    child->setParent(this);
    column->addWidget(child);
    // A scroll area receives its mouse and wheel events on the viewport, so the filter has to sit
    // there.
    child->viewport()->installEventFilter(this);
    positionController = new Tween(snapMs, this);
    scaleController = new Tween(dismissMs, this);
    spin = new QVariantAnimation(this);
    spin->setStartValue(0.0);
    spin->setEndValue(1.0);
    spin->setDuration(1000);
    // Loops without end; dismiss() stops it once the indicator has gone.
    spin->setLoopCount(-1);
    layer = new IndicatorLayer(this);
    connect(positionController, &Tween::valueChanged, layer, qOverload<>(&QWidget::update));
    connect(scaleController, &Tween::valueChanged, layer, qOverload<>(&QWidget::update));
    connect(spin, &QVariantAnimation::valueChanged, layer, qOverload<>(&QWidget::update));
}

double TambrixRefreshIndicator::position() const { return positionController->value(); }

double TambrixRefreshIndicator::scale() const { return scaleController->value(); }

bool TambrixRefreshIndicator::atLeadingEdge() const
{
    // No content before the view: the top of a list that grows downwards, the bottom of one that grows upwards.
    const QScrollBar* bar = list->verticalScrollBar();
    // When all the content fits, minimum and maximum are equal and either kind of list counts as
    // being at its edge.
    return growsUpwards ? bar->value() >= bar->maximum() : bar->value() <= bar->minimum();
}

// At least 1, because updatePosition() divides by it.
double TambrixRefreshIndicator::viewportExtent() const { return std::max(1, list->viewport()->height()); }

void TambrixRefreshIndicator::scrollStarted(bool byUserDrag)
{
    // A pull can't begin while an earlier one is still snapping, refreshing or leaving.
    if (!byUserDrag || current.has_value() || !atLeadingEdge() || axis != Qt::Vertical)
        return;
    indicatorSide = growsUpwards ? Side::bottom : Side::top;
    dragOffset = 0.0;
    // A finished refresh leaves the scale at 1, which would make the next spinner invisible, so
    // both tweens start again from 0.
    scaleController->setValue(0);
    positionController->setValue(0);
    current = RefreshIndicatorMode::drag;
    layer->raise();
    layer->update();
}

void TambrixRefreshIndicator::scrollUpdated(double delta, bool dragging)
{
    // dragOffset holds a value in these two modes, which makes the dereference below valid.
    if (current != RefreshIndicatorMode::drag && current != RefreshIndicatorMode::armed)
        return;
    if (!dragging)
    {
        // Let go: an armed pull refreshes.
        if (current == RefreshIndicatorMode::armed)
            showRefresh();
        return;
    }
    // The content has scrolled away from the edge, so the pull is given up even if it was armed.
    if (!atLeadingEdge())
    {
        dismiss(RefreshIndicatorMode::canceled);
        return;
    }
    *dragOffset -= delta;
    updatePosition();
}

void TambrixRefreshIndicator::overscrolled(double amount)
{
    if (current != RefreshIndicatorMode::drag && current != RefreshIndicatorMode::armed)
        return;
    *dragOffset -= amount;
    // Pulling adds to the offset since the amount is negative: an amount of -10 raises it by 10,
    // and a later scroll delta of 4 lowers it by 4.
    updatePosition();
}

void TambrixRefreshIndicator::scrollEnded()
{
    if (current == RefreshIndicatorMode::armed)
        showRefresh();
    else if (current == RefreshIndicatorMode::drag)
        dismiss(RefreshIndicatorMode::canceled);
}

void TambrixRefreshIndicator::updatePosition()
{
    // The pull as a share of a fixed part of the view's height, so a taller view needs a longer
    // pull.
    double value = *dragOffset / (viewportExtent() * dragContainerExtent);
    // Once armed, pushing back can't disarm: the position stops falling at the arming point.
    if (current == RefreshIndicatorMode::armed)
        value = std::max(value, armedPosition);
    positionController->setValue(std::clamp(value, 0.0, 1.0));
    if (current == RefreshIndicatorMode::drag && positionController->value() >= armedPosition)
        current = RefreshIndicatorMode::armed;
    layer->update();
}

void TambrixRefreshIndicator::showRefresh()
{
    // Leaving armed at once makes later scroll calls for this pull do nothing, so it can't refresh
    // twice.
    current = RefreshIndicatorMode::snap;
    positionController->animateTo(armedPosition, snapMs);
    QPointer<TambrixRefreshIndicator> self(this);
    connect(positionController, &Tween::finished, this, [self] {
        // The finish counts only if the snap is still what is going on. The spinner starts turning
        // just before the action does.
        if (self.isNull() || self->current != RefreshIndicatorMode::snap)
            return;
        self->current = RefreshIndicatorMode::refresh;
        self->spin->start();
        self->runRefresh();
    }, Qt::SingleShotConnection);
}

QCoro::Task<> TambrixRefreshIndicator::runRefresh()
{
    // The widget may be destroyed while the action is awaited; after that point it is reached only
    // through this guarded pointer.
    QPointer<TambrixRefreshIndicator> self(this);
    try
    {
        // With no action set the refresh is over at once and goes straight on to done.
        if (onRefresh)
            co_await onRefresh();
    }
    catch (const std::exception& error)
    {
        qWarning("TambrixRefreshIndicator: refresh failed: %s", error.what());
    }
    // Success or failure, the spinner goes once the action is over.
    if (!self.isNull() && self->current == RefreshIndicatorMode::refresh)
        self->dismiss(RefreshIndicatorMode::done);
}

void TambrixRefreshIndicator::dismiss(RefreshIndicatorMode mode)
{
    QPointer<TambrixRefreshIndicator> self(this);
    // The mode changes after the current event.
    Scheduler::shared().schedule(std::chrono::milliseconds(0), this, [self, mode] {
        if (self.isNull())
            return;
        self->current = mode;
        // A finished refresh shrinks in place through the scale, while a canceled pull slides back
        // to the edge through the position.
        Tween* controller = mode == RefreshIndicatorMode::done ? self->scaleController : self->positionController;
        if (mode == RefreshIndicatorMode::done)
            controller->animateTo(1.0, dismissMs);
        else
            controller->animateTo(0.0, dismissMs);
        connect(controller, &Tween::finished, self, [self, mode] {
            if (self.isNull() || self->current != mode)
                return;
            // Clearing the mode comes after the animation, not before, because the layer draws
            // nothing without one. It also allows the next pull.
            self->spin->stop();
            self->dragOffset.reset();
            self->indicatorSide.reset();
            self->current.reset();
            self->layer->update();
        }, Qt::SingleShotConnection);
    });
}

void TambrixRefreshIndicator::endWheel()
{
    wheelScrolling = false;
    // The timer has fired, so its id is dropped and the next wheel event won't try to cancel it.
    wheelEnd = 0;
    scrollEnded();
}

bool TambrixRefreshIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != list->viewport())
        return false;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        mouseDragging = true;
        lastPointerY = mouse->position().y();
        // A press already enters drag mode, but at position 0 nothing is drawn. A plain click
        // therefore ends as a canceled pull that was never visible.
        scrollStarted(true);
        break;
    }
    case QEvent::MouseMove:
    {
        if (!mouseDragging)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Measured towards the indicator's far side: down for a list that grows downwards, up otherwise.
        const double dy = (mouse->position().y() - lastPointerY) * (growsUpwards ? -1 : 1);
        lastPointerY = mouse->position().y();
        // Pulling away from the leading edge is overscroll; pushing back is a scroll of the content.
        if (dy > 0)
            overscrolled(-dy);
        else if (dy < 0)
            scrollUpdated(-dy, true);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (mouseDragging)
        {
            mouseDragging = false;
            scrollEnded();
        }
        break;
    case QEvent::Wheel:
    {
        auto* wheel = static_cast<QWheelEvent*>(event);
        // Pixel deltas are used when the device gives them. Otherwise the angle comes in eighths
        // of a degree: a common notch of 120 is 15 degrees and counts as 30 points.
        const double raw = wheel->pixelDelta().isNull() ? wheel->angleDelta().y() / 8.0 * 2 : wheel->pixelDelta().y();
        const double dy = raw * (growsUpwards ? -1 : 1);
        if (!wheelScrolling)
        {
            if (dy <= 0 || !atLeadingEdge())
                break; // only a scroll past the leading edge pulls
            // From here on both directions belong to this pull, until endWheel() clears the flag.
            wheelScrolling = true;
            scrollStarted(true);
        }
        if (dy > 0)
            overscrolled(-dy);
        else if (dy < 0)
            scrollUpdated(-dy, true);
        // The wheel has no release: a short pause ends the pull.
        if (wheelEnd != 0)
            Scheduler::shared().cancel(wheelEnd);
        // Each wheel event replaces the timer, so the pull ends only after wheelEndMs without one.
        wheelEnd = Scheduler::shared().schedule(std::chrono::milliseconds(wheelEndMs), this, [this] { endWheel(); });
        if (current.has_value())
            return true; // the list stays at its top while pulled
        break;
    }
    default:
        break;
    }
    // Mouse events are only watched: they go on to the list, which still handles its own clicks
    // and drags.
    return false;
}

// The layer isn't in the layout, so it is stretched over the whole widget by hand.
void TambrixRefreshIndicator::resizeEvent(QResizeEvent*) { layer->setGeometry(rect()); }
