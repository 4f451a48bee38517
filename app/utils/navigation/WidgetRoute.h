#pragma once

#include "Route.h"

// A route over a page widget that the caller made; the route owns the page from then on.
class WidgetRoute : public Route
{
    Q_OBJECT
public:
    explicit WidgetRoute(QWidget* page) : pending(page) {}
    ~WidgetRoute() override { delete pending.data(); }

protected:
    QWidget* buildPage(QWidget*) override
    {
        QWidget* page = pending;
        pending.clear();
        return page;
    }

private:
    QPointer<QWidget> pending; // until installed
};
