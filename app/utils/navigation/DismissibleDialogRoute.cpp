/*
 * Pushes the dialog's route on the root navigator, waits until that route closes, and computes the
 * rectangle the dialog takes on the stage.
 */
#include "DismissibleDialogRoute.h"

#include "Navigator.h"
#include "PageSizing.h"

#include <QPointer>

QCoro::Task<> DismissibleDialogRoute::show(QWidget* context, QWidget* dialog, const Options& options)
{
    Navigator* root = Navigator::rootOf(context);
    if (root == nullptr)
    {
        qWarning("DismissibleDialogRoute::show: no navigator above the context");
        delete dialog;
        co_return;
    }
    QPointer<Route> route = new DismissibleDialogRoute(dialog, options);
    root->push(route);
    co_await route->closed();
}

QRect DismissibleDialogRoute::pageGeometry(const QRect& stage, const QWidget& page) const
{
    if (options.placement)
        return options.placement(stage);
    const QRect area = stage.marginsRemoved(options.insets);
    // On a stage of 800 by 600 with insets of 16, the size is worked out for 768 by 568.
    QRect box(QPoint(0, 0), preferredPageSize(&page, area.size()));
    box.moveCenter(area.center());
    return box;
}
