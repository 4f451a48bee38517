#pragma once

#include <qcoro/qcorotask.h>

#include <QWidget>

// How TambrixNavigator::push brings a page in.
struct PushOptions
{
    bool animated = true;
    bool crossDissolve = false;
    bool replace = false;
    bool showFormSheetModal = false;
    bool showModal = false;
    // The push completes only once the page and every page that took its place have closed: whoever waits
    // for a sign-up page waits through the log-in page it may hand over to.
    bool followReplacements = false;
};

class Route;

// The two ways every screen opens a page. Pages open on the navigator nearest to the context, so a push
// from the tab column stays in the column; pass a widget of the root navigator to cover the window.
class TambrixNavigator
{
public:
    // The route push would use for these options (the form sheet aside); exposed so its choice is testable.
    static Route* makeRoute(QWidget* page, const PushOptions& options);

    // Completes when the pushed page (or the form sheet) has been closed, or replaced unless the options
    // follow replacements. Takes the page; when the context has no navigator the page is dropped and the task
    // completes at once.
    static QCoro::Task<> push(QWidget* context, QWidget* page, PushOptions options = {});

    // A popup above everything (the root navigator) that a click outside leaves open; completes when closed.
    static QCoro::Task<> showPopup(QWidget* context, QWidget* page);
};
