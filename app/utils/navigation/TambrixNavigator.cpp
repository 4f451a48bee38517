/*
 * Wraps a page in a route, pushes it on a navigator and suspends until that route closes. Regular
 * pushes use the navigator nearest to the context, popups the root one. Both run at once up to
 * their first co_await, so the page is already pushed when the caller gets the task.
 */
#include "TambrixNavigator.h"

#include "FadeRoute.h"
#include "FormSheetRoute.h"
#include "Navigator.h"
#include "PageRoute.h"
#include "PopupRoute.h"

#include <QPointer>

Route* TambrixNavigator::makeRoute(QWidget* page, const PushOptions& options)
{
    // With animated false, showModal is ignored.
    if (options.animated && !options.crossDissolve)
        return new PageRoute(page, options.showModal);
    // Cross-dissolve or no animation: a fade, whatever showModal says.
    return new FadeRoute(page, options.animated);
}

QCoro::Task<> TambrixNavigator::push(QWidget* context, QWidget* page, PushOptions options)
{
    Navigator* navigator = Navigator::of(context);
    if (navigator == nullptr)
    {
        qWarning("TambrixNavigator::push: no navigator above the context");
        // The page was handed over and no route will own it, so it is deleted here.
        delete page;
        co_return;
    }
    QPointer<Route> route;
    if (options.showFormSheetModal)
    {
        // The sheet's first page is built from the page given; replace and the transitions play no part.
        QPointer<QWidget> pending(page);
        // The guarded pointer yields null if the page is destroyed before the sheet builds it.
        route = new FormSheetRoute([pending](QWidget*) -> QWidget* { return pending.data(); });
        navigator->push(route);
    }
    else
    {
        route = makeRoute(page, options);
        if (options.replace)
            navigator->pushReplacement(route);
        else
            navigator->push(route);
    }
    // closed() also completes when another page replaces this one; left() goes on to wait for the
    // replacement.
    if (options.followReplacements)
        co_await route->left();
    else
        co_await route->closed();
}

QCoro::Task<> TambrixNavigator::showPopup(QWidget* context, QWidget* page)
{
    Navigator* root = Navigator::rootOf(context);
    if (root == nullptr)
    {
        qWarning("TambrixNavigator::showPopup: no navigator above the context");
        delete page;
        co_return;
    }
    QPointer<Route> route = new PopupRoute(page);
    root->push(route);
    co_await route->closed();
}
