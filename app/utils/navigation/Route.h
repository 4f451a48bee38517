#pragma once

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <coroutine>
#include <functional>
#include <vector>

class Navigator;
class Tween;

// One entry of a navigator's stack: it builds its page into a stage that covers the navigator's area, and
// animates the page in when pushed and out when closed. Subclasses choose the page and its transition.
class Route : public QObject
{
    Q_OBJECT
public:
    enum class Transition
    {
        slide,     // in from the trailing edge
        slideUp,   // in from the bottom, as a full-screen dialog
        fade,      // opacity follows the animation through the curve
        appear,    // shown unchanged once the (short) transition has run
    };

    ~Route() override;

    virtual Transition transition() const = 0;
    virtual int transitionMs() const = 0;
    virtual QEasingCurve curve() const { return QEasingCurve::Linear; }
    // Colour laid over the routes below at full animation; transparent for none.
    virtual QColor barrierColor() const { return Qt::transparent; }
    // Whether a click on the barrier closes the route. None of ours do.
    virtual bool barrierDismissible() const { return false; }
    // Whether the route covers everything below it once shown (so those can be hidden).
    virtual bool opaque() const { return barrierColor() == QColor(Qt::transparent); }
    // Where the page sits on its stage; the whole stage unless a route says otherwise.
    virtual QRect pageGeometry(const QRect& stage, const QWidget& page) const;

    QWidget* page() const { return pageWidget; }
    QWidget* stage() const { return stageWidget; }
    Tween* animation() const { return tween; }
    Navigator* navigator() const;
    bool isClosed() const { return closedFlag; }

    // Awaitable: resumes (on a later turn of the event loop) once the route has been closed.
    struct ClosedAwaiter
    {
        QPointer<Route> route;
        bool await_ready() const noexcept { return route.isNull() || route->isClosed(); }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };
    ClosedAwaiter closed() { return { this }; }

    // The route that took this one's place (Navigator::pushReplacement); none while it was only pushed over
    // or popped.
    Route* replacement() const { return replacedBy.data(); }
    // Awaitable: resumes once the route has been closed and so has every route that took its place, one
    // after the other: the end of a road of pages that replace each other (sign-up, then log-in instead).
    struct LeftAwaiter
    {
        QPointer<Route> route;
        bool await_ready() const noexcept;
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };
    LeftAwaiter left() { return { this }; }

signals:
    void didClose();

protected:
    Route() = default;
    // Makes the page; called once, when the route is installed on a navigator.
    virtual QWidget* buildPage(QWidget* stage) = 0;
    // Draws what the route shows around its page (the barrier); called by the stage.
    virtual void paintStage(QPainter& painter, const QRect& stage) const;

private:
    friend class Navigator;
    friend class RouteStage;
    void install(Navigator* navigator, QWidget* stage);
    void applyAnimation();
    void markClosed();
    // Runs `done` once the route and the routes that replaced it have closed.
    static void whenLeft(Route* route, std::function<void()> done);

    QPointer<QWidget> owner; // the navigator
    QPointer<QWidget> stageWidget;
    QPointer<QWidget> pageWidget;
    Tween* tween = nullptr;
    bool closedFlag = false;
    QPointer<Route> replacedBy;
    std::vector<std::function<void()>> whenClosed;
};
