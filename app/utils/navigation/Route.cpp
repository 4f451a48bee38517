#include "Route.h"

#include "Navigator.h"
#include "widgets/animation/Tween.h"

#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QPainter>

Route::~Route()
{
    // A route that goes away with its navigator still counts as closed for whoever waits on it.
    markClosed();
}

Navigator* Route::navigator() const { return qobject_cast<Navigator*>(owner.data()); }

QRect Route::pageGeometry(const QRect& stage, const QWidget&) const { return stage; }

void Route::paintStage(QPainter& painter, const QRect& stage) const
{
    QColor barrier = barrierColor();
    if (barrier.alpha() == 0 || tween == nullptr)
        return;
    barrier.setAlphaF(barrier.alphaF() * tween->value());
    painter.fillRect(stage, barrier);
}

void Route::ClosedAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    // Resume from the event loop, never from inside the close (which may run in a destructor).
    route->whenClosed.push_back([handle] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    });
}

namespace {

// The route and, recursively, its replacement: the last one of the road that is still open, or none.
Route* openEndOf(Route* route)
{
    while (route != nullptr && route->isClosed())
        route = route->replacement();
    return route;
}

} // namespace

bool Route::LeftAwaiter::await_ready() const noexcept { return openEndOf(route.data()) == nullptr; }

void Route::LeftAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    whenLeft(openEndOf(route.data()), [handle] {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    });
}

void Route::whenLeft(Route* route, std::function<void()> done)
{
    if (route == nullptr)
    {
        done();
        return;
    }
    // The replacement is known before the replaced route closes (it closes once the new one has arrived).
    route->whenClosed.push_back([self = QPointer<Route>(route), done = std::move(done)]() mutable {
        whenLeft(self ? openEndOf(self->replacement()) : nullptr, std::move(done));
    });
}

void Route::install(Navigator* navigator, QWidget* stage)
{
    owner = navigator;
    stageWidget = stage;
    tween = new Tween(transitionMs(), this);
    pageWidget = buildPage(stage);
    if (pageWidget != nullptr)
    {
        pageWidget->setParent(stage);
        pageWidget->show();
    }
    connect(tween, &Tween::valueChanged, this, &Route::applyAnimation);
    applyAnimation();
}

void Route::applyAnimation()
{
    if (stageWidget.isNull())
        return;
    const double t = tween->value();
    stageWidget->update();
    if (pageWidget.isNull())
        return;
    const QRect stage = stageWidget->rect();
    QRect target = pageGeometry(stage, *pageWidget);
    const double eased = curve().valueForProgress(t);
    switch (transition())
    {
    case Transition::slide:
        target.translate(qRound(stage.width() * (1.0 - eased)), 0);
        break;
    case Transition::slideUp:
        target.translate(0, qRound(stage.height() * (1.0 - eased)));
        break;
    case Transition::fade:
    {
        // The effect costs a layer per frame, so it is there only while the page is not fully opaque.
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(pageWidget->graphicsEffect());
        if (eased < 1.0)
        {
            if (effect == nullptr)
            {
                effect = new QGraphicsOpacityEffect(pageWidget);
                pageWidget->setGraphicsEffect(effect);
            }
            effect->setOpacity(eased);
        }
        else if (effect != nullptr)
            pageWidget->setGraphicsEffect(nullptr);
        break;
    }
    case Transition::appear:
        pageWidget->setVisible(t > 0.0);
        break;
    }
    pageWidget->setGeometry(target);
}

void Route::markClosed()
{
    if (closedFlag)
        return;
    closedFlag = true;
    auto callbacks = std::move(whenClosed);
    for (auto& callback : callbacks)
        callback();
    if (!QCoreApplication::closingDown())
        emit didClose();
}
