#pragma once

class QWidget;

// What a page does to the route that shows it: the route whose page is the widget or holds it, when that
// route is the current one of its navigator.
namespace OwnRoute {

// Closes the route: what a popup's own buttons do. False when the route is not on top (already closing, or
// something covers it).
bool close(QWidget* widget);
// Places the page again after its content changed size (a popup that switches to another view).
void relayout(QWidget* widget);

} // namespace OwnRoute
