#include "Navigator.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "HeroController.h"
#include "OutsideClickWatcher.h"
#include "PopupRoute.h"
#include "Route.h"
#include "widgets/animation/Tween.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstddef>

// The stage of one route: covers the navigator, paints the route's barrier and keeps clicks on the barrier
// from reaching the pages below.
class RouteStage : public QWidget
{
public:
    RouteStage(Route* route, QWidget* parent) : QWidget(parent), route(route)
    {
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (route.isNull())
            return;
        QPainter painter(this);
        route->paintStage(painter, rect());
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        event->accept();
        // A press the page left unhandled comes up here too: only the barrier around the page dismisses.
        QWidget* page = route.isNull() ? nullptr : route->page();
        if (page == nullptr || !page->geometry().contains(event->position().toPoint()))
            dismiss();
    }
    // Escape closes a route that a click on its barrier closes; its page has the keys first.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && dismissible())
        {
            event->accept();
            dismiss();
        }
        else
            event->ignore();
    }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void resizeEvent(QResizeEvent*) override
    {
        if (!route.isNull())
            route->applyAnimation();
    }

public:
    bool dismissible() const
    {
        return !route.isNull() && route->barrierDismissible() && route->navigator() != nullptr
            && route->navigator()->current() == route;
    }
    // A dismissible route takes the keyboard while it is shown, so Escape reaches it; the focus goes back to
    // where it was when the route leaves.
    void takeFocus()
    {
        focusBefore = QApplication::focusWidget();
        setFocusPolicy(Qt::StrongFocus);
        setFocus(Qt::PopupFocusReason);
    }
    // A navigator that covers only part of the window (the tab column): a click elsewhere in the window
    // closes the route as one on its barrier does.
    void watchOutsideClicks()
    {
        Navigator* navigator = route.isNull() ? nullptr : route->navigator();
        if (navigator == nullptr || Navigator::rootOf(navigator) == navigator)
            return;
        new OutsideClickWatcher(this, navigator, [this] { return dismiss(); });
    }
    // Any other route takes the keyboard from the pages it covers (a hidden page would keep it, and Escape
    // would close a page the user no longer sees); a page that focused a field of its own keeps that.
    void takeFocusFromCoveredPages()
    {
        QWidget* focused = QApplication::focusWidget();
        const Navigator* navigator = route.isNull() ? nullptr : route->navigator();
        if (navigator == nullptr || (focused != nullptr && !navigator->isAncestorOf(focused)) || focused == this
            || isAncestorOf(focused))
            return;
        focusBefore = focused;
        setFocus(Qt::OtherFocusReason);
    }
    // The route leaves: the keyboard goes back to where it was before it, else to the route now on top.
    void giveFocusBack(QWidget* nowOnTop)
    {
        QWidget* focused = QApplication::focusWidget();
        if (focused != nullptr && focused != this && !isAncestorOf(focused))
            return;
        if (!focusBefore.isNull() && focusBefore->isVisible())
            focusBefore->setFocus(Qt::OtherFocusReason);
        else if (nowOnTop != nullptr)
            nowOnTop->setFocus(Qt::OtherFocusReason);
    }

private:
    bool dismiss()
    {
        return dismissible() && route->navigator()->pop();
    }

    QPointer<Route> route;
    QPointer<QWidget> focusBefore;
};

Navigator::Navigator(QWidget* parent) : QWidget(parent) {}

Navigator::~Navigator()
{
    for (Route* route : leaving)
        delete route;
    for (Route* route : routes)
        delete route;
}

Navigator* Navigator::of(const QWidget* widget)
{
    for (auto* w = const_cast<QWidget*>(widget); w != nullptr; w = w->parentWidget())
        if (auto* navigator = qobject_cast<Navigator*>(w))
            return navigator;
    return nullptr;
}

Navigator* Navigator::rootOf(const QWidget* widget)
{
    Navigator* found = nullptr;
    for (auto* w = const_cast<QWidget*>(widget); w != nullptr; w = w->parentWidget())
        if (auto* navigator = qobject_cast<Navigator*>(w))
            found = navigator;
    return found;
}

void Navigator::install(Route* route)
{
    route->setParent(this);
    auto* stage = new RouteStage(route, this);
    stage->setGeometry(rect());
    route->install(this, stage);
    stage->show();
    stage->raise();
    raiseOverlay();
    if (route->barrierDismissible())
    {
        stage->takeFocus();
        stage->watchOutsideClicks();
    }
    else
        stage->takeFocusFromCoveredPages();
}

void Navigator::push(Route* route)
{
    const bool first = routes.empty();
    routes.push_back(route);
    install(route);
    if (first)
        route->animation()->setValue(1.0);
    else
    {
        connect(route->animation(), &Tween::finished, this, [this, route] { finishArrival(route); },
                Qt::SingleShotConnection);
        route->animation()->forward();
        HeroController::routeChanging(*this, routes[routes.size() - 2], route, route, true);
    }
    updateVisibility();
    emit stackChanged();
}

void Navigator::pushReplacement(Route* route)
{
    if (routes.empty())
    {
        push(route);
        return;
    }
    Route* replaced = routes.back();
    replaced->replacedBy = route;
    routes.back() = route;
    startLeaving(replaced);
    install(route);
    connect(route->animation(), &Tween::finished, this, [this, route, replaced] {
        remove(replaced);
        finishArrival(route);
    }, Qt::SingleShotConnection);
    route->animation()->forward();
    HeroController::routeChanging(*this, replaced, route, route, true);
    emit stackChanged();
}

bool Navigator::pop()
{
    if (!canPop())
        return false;
    Route* route = routes.back();
    routes.pop_back();
    startLeaving(route);
    updateVisibility();
    if (auto* stage = route->stage())
    {
        stage->raise();
        if (auto* routeStage = dynamic_cast<RouteStage*>(stage))
            routeStage->giveFocusBack(routes.back()->stage());
    }
    raiseOverlay();
    connect(route->animation(), &Tween::finished, this, [this, route] { remove(route); },
            Qt::SingleShotConnection);
    route->animation()->reverse();
    HeroController::routeChanging(*this, route, routes.back(), route, false);
    emit stackChanged();
    return true;
}

bool Navigator::removeRoute(Route* route)
{
    const auto at = std::find(routes.begin(), routes.end(), route);
    if (at == routes.end() || at == routes.begin())
        return false;
    if (route == routes.back())
        return pop();
    // Covered: it fades out under the routes above, which stay where they are.
    routes.erase(at);
    startLeaving(route);
    updateVisibility();
    raiseOverlay();
    connect(route->animation(), &Tween::finished, this, [this, route] { remove(route); }, Qt::SingleShotConnection);
    route->animation()->reverse();
    emit stackChanged();
    return true;
}

Route* Navigator::routeOf(const QWidget* widget) const
{
    if (widget == nullptr)
        return nullptr;
    for (Route* route : routes)
    {
        const QWidget* page = route->page();
        if (page != nullptr && (page == widget || page->isAncestorOf(widget)))
            return route;
    }
    return nullptr;
}

void Navigator::popToFirst()
{
    while (pop())
    {
    }
}

namespace {

// Held by a page as a child object, so it goes with the page.
class BackRequestHandler : public QObject
{
public:
    static constexpr const char* name = "backRequestHandler";

    BackRequestHandler(QWidget* page, std::function<void()> handler) : QObject(page), handler(std::move(handler))
    {
        setObjectName(QLatin1String(name));
    }
    std::function<void()> handler;
};

BackRequestHandler* backRequestHandlerOf(const QWidget* page)
{
    if (page == nullptr)
        return nullptr;
    // Found by name: without a meta-object of its own, a search by type would match any child object.
    for (QObject* child : page->children())
        if (child->objectName() == QLatin1String(BackRequestHandler::name))
            if (auto* handler = dynamic_cast<BackRequestHandler*>(child))
                return handler;
    return nullptr;
}

} // namespace

void Navigator::setBackRequestHandler(QWidget* page, std::function<void()> handler)
{
    delete backRequestHandlerOf(page);
    if (handler)
        new BackRequestHandler(page, std::move(handler));
}

bool Navigator::hasBackRequestHandler(const QWidget* page) { return backRequestHandlerOf(page) != nullptr; }

bool Navigator::askCurrentPage()
{
    Route* route = current();
    BackRequestHandler* asked = route == nullptr ? nullptr : backRequestHandlerOf(route->page());
    if (asked == nullptr)
        return false;
    // A copy: the handler may close the page, and the holder with it.
    const std::function<void()> handler = asked->handler;
    handler();
    return true;
}

bool Navigator::maybePop() { return !askCurrentPage() && popWithoutAsking(); }

bool Navigator::popWithoutAsking()
{
    if (pop())
        return true;
    if (!enclosing.isNull() && enclosing->navigator() != nullptr && enclosing->navigator()->current() == enclosing)
        return enclosing->navigator()->pop();
    return false;
}

bool Navigator::requestBack() { return askCurrentPage() || popWithoutAsking(); }

bool Navigator::holds(const QWidget* widget) const { return routeOf(widget) != nullptr; }

void Navigator::mousePressEvent(QMouseEvent* event)
{
    // A nested navigator that cannot go back leaves the request to the one around it.
    if (event->button() == Qt::BackButton && requestBack())
        event->accept();
    else
        event->ignore();
}

void Navigator::keyPressEvent(QKeyEvent* event)
{
    // Escape is the keyboard's back request too, once the focused widget and the route have left it; a dialog
    // whose barrier does not dismiss it stays on Escape as it does on a click beside it.
    const Route* top = current();
    const bool fixedDialog = top != nullptr && !top->opaque() && !top->barrierDismissible();
    const bool back = event->key() == Qt::Key_Back || (event->key() == Qt::Key_Left && event->modifiers() == Qt::AltModifier)
        || (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !fixedDialog);
    if (back && requestBack())
        event->accept();
    else if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && fixedDialog && askPopup())
        event->accept();
    else
        event->ignore();
}

bool Navigator::askPopup()
{
    // A popup that offers a way out of its own takes Escape for it; the others stay as on a click beside them.
    const auto* popup = qobject_cast<const PopupRoute*>(current());
    BackRequestHandler* asked = popup != nullptr ? backRequestHandlerOf(popup->content()) : nullptr;
    if (asked == nullptr)
        return false;
    const std::function<void()> handler = asked->handler;
    handler();
    return true;
}

void Navigator::finishArrival(Route*) { updateVisibility(); }

void Navigator::startLeaving(Route* route)
{
    leaving.push_back(route);
    // A page on its way out is still drawn but no longer used: a click on it belongs to the page it uncovers.
    if (QWidget* stage = route->stage())
        stage->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Navigator::remove(Route* route)
{
    leaving.erase(std::remove(leaving.begin(), leaving.end(), route), leaving.end());
    if (auto* stage = route->stage())
        stage->deleteLater();
    route->markClosed();
    route->deleteLater();
    updateVisibility();
}

void Navigator::updateVisibility()
{
    // Routes hidden below an opaque route that has fully arrived need no painting.
    bool covered = false;
    for (auto it = routes.rbegin(); it != routes.rend(); ++it)
    {
        Route* route = *it;
        if (auto* stage = route->stage())
            stage->setVisible(!covered);
        if (route->opaque() && !route->animation()->isRunning() && route->animation()->value() >= 1.0)
            covered = true;
    }
}

void Navigator::insertOverlayEntry(QWidget* entry)
{
    entry->setParent(this);
    overlay.emplace_back(entry);
    entry->show();
    entry->raise();
}

std::vector<QWidget*> Navigator::overlayEntries() const
{
    std::vector<QWidget*> entries;
    for (const auto& entry : overlay)
        if (!entry.isNull())
            entries.push_back(entry.data());
    return entries;
}

void Navigator::raiseOverlay()
{
    overlay.erase(std::remove_if(overlay.begin(), overlay.end(), [](const auto& e) { return e.isNull(); }),
                  overlay.end());
    for (const auto& entry : overlay)
        entry->raise();
}

void Navigator::resizeEvent(QResizeEvent*)
{
    for (Route* route : routes)
        if (auto* stage = route->stage())
            stage->setGeometry(rect());
    for (Route* route : leaving)
        if (auto* stage = route->stage())
            stage->setGeometry(rect());
}

// OutsideClickWatcher (OutsideClickWatcher.h), kept beside the route stage that closes on its clicks.

namespace {

// The layer of the window a widget belongs to: the stage of the whole-window navigator's route that holds
// it (the main layout, a dialog over it), else the window.
const QWidget* windowLayerOf(const QWidget* widget)
{
    const Navigator* root = Navigator::rootOf(widget);
    if (root == nullptr)
        return widget->window();
    for (const Route* route : root->stack())
        if (const QWidget* stage = route->stage(); stage != nullptr && stage->isAncestorOf(widget))
            return stage;
    return root;
}

// The place in the navigator's stack of the route whose stage holds the widget; -1 when none does.
std::ptrdiff_t stackPlaceOf(const Navigator* navigator, const QWidget* widget)
{
    const std::vector<Route*>& stack = navigator->stack();
    for (size_t i = 0; i < stack.size(); ++i)
        if (const QWidget* stage = stack[i]->stage(); stage != nullptr && (stage == widget || stage->isAncestorOf(widget)))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

// Whether the widget lies on a page pushed above the area's own page, in the nearest navigator that holds
// both: a sheet opened from a popup in a column covers it on the same layer of the window, and a press on
// that sheet is the sheet's.
bool onAPageAbove(const QWidget* area, const QWidget* target)
{
    for (const Navigator* navigator = Navigator::of(area); navigator != nullptr;
         navigator = Navigator::of(navigator->parentWidget()))
        if (navigator->isAncestorOf(target))
            return stackPlaceOf(navigator, target) > stackPlaceOf(navigator, area);
    return false;
}

} // namespace

OutsideClickWatcher::OutsideClickWatcher(QObject* owner, QWidget* watchedArea, std::function<bool()> onClick)
    : QObject(owner), area(watchedArea), onOutsideClick(std::move(onClick))
{
    qApp->installEventFilter(this);
    watching = true;
}

OutsideClickWatcher::~OutsideClickWatcher() { stop(); }

void OutsideClickWatcher::stop()
{
    if (!watching)
        return;
    watching = false;
    qApp->removeEventFilter(this);
}

bool OutsideClickWatcher::outside(const QWidget* target) const
{
    if (area.isNull() || !area->isVisible() || target == nullptr || target->window() != area->window())
        return false;
    if (target == area || area->isAncestorOf(target) || onAPageAbove(area, target))
        return false;
    const QWidget* layer = windowLayerOf(area);
    return layer == target->window() || layer->isAncestorOf(target);
}

bool OutsideClickWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    // A press no widget takes travels on to the parents, and is seen here again on each of them: it is
    // judged where it landed, on the deepest widget under it.
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* landed = widget->childAt(static_cast<QMouseEvent*>(event)->position().toPoint());
    if (!outside(landed != nullptr ? landed : widget))
        return false;
    // A press that closed the popup goes no further; its release finds nothing pressed. A copy: the action
    // may end the watcher.
    const std::function<bool()> action = onOutsideClick;
    return action && action();
}
