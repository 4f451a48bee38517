#pragma once

#include "Route.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

// A stack of pages in one area of the window. Routes are pushed, replaced and popped; each one animates its
// page in and out. Overlay entries (toasts, banners) are children kept above every page. Code finds the
// navigator that holds a widget with Navigator::of.
class Navigator : public QWidget
{
    Q_OBJECT
public:
    explicit Navigator(QWidget* parent = nullptr);
    ~Navigator() override;

    // The nearest navigator that holds the widget (the widget itself when it is one), or none.
    static Navigator* of(const QWidget* widget);
    // The outermost navigator above the widget: the one that covers the whole window.
    static Navigator* rootOf(const QWidget* widget);

    // The navigator takes the route. The first route shows at once; later ones run their transition.
    void push(Route* route);
    // Pushes the route in place of the current one, which leaves once the new one has arrived.
    void pushReplacement(Route* route);
    // Closes the current route; refused (false) when it is the only one.
    bool pop();
    // Closes this route wherever it stands in the stack: a dialog that something else opened above keeps
    // its own place, while the one below it leaves. The current route leaves as pop() does; refused (false)
    // for the first route and for one this navigator does not hold.
    bool removeRoute(Route* route);
    // The route of the stack that shows this widget or holds it; none when it is not held (or on its way out).
    Route* routeOf(const QWidget* widget) const;
    // What a page's own close does: a page with a back-request handler is asked instead; otherwise pop when
    // possible, else close the sheet this navigator lives in.
    bool maybePop();
    // The same without asking the page: how a page with a handler closes itself once it is done.
    bool popWithoutAsking();
    // A page that decides itself how it is left (asking a question first, say) takes every back request of
    // its navigator while it is the current page. The handler lives as long as the page.
    static void setBackRequestHandler(QWidget* page, std::function<void()> handler);
    static bool hasBackRequestHandler(const QWidget* page);
    // Closes every page above the first one, without asking them.
    void popToFirst();
    bool canPop() const { return routes.size() > 1; }
    // The desktop's back request (the mouse's back button, Alt+Left, Escape): the current page's back-request
    // handler runs when it has one, else the route closes. False when nothing took it.
    bool requestBack();
    // Whether a route of the stack (not one on its way out) shows this widget or holds it.
    bool holds(const QWidget* widget) const;

    int depth() const { return static_cast<int>(routes.size()); }
    Route* current() const { return routes.empty() ? nullptr : routes.back(); }
    const std::vector<Route*>& stack() const { return routes; }

    // Overlay: entries float above every page, in the order they were added.
    void insertOverlayEntry(QWidget* entry);
    std::vector<QWidget*> overlayEntries() const;

    // A navigator inside a sheet: popping its only page closes the sheet's route on the outer navigator.
    void setEnclosingRoute(Route* route) { enclosing = route; }

signals:
    void stackChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs the current page's back-request handler; false when it has none.
    bool askCurrentPage();
    // Runs the back-request handler of the popup on top, if it has one; false otherwise.
    bool askPopup();
    void install(Route* route);
    void finishArrival(Route* route);
    void startLeaving(Route* route);
    void remove(Route* route);
    void updateVisibility();
    void raiseOverlay();

    std::vector<Route*> routes;
    std::vector<Route*> leaving; // popped or replaced routes still animating out
    std::vector<QPointer<QWidget>> overlay;
    QPointer<Route> enclosing;
};
