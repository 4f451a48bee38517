#pragma once

class QWidget;

// Closes the route that shows the widget, when it is the current route of its navigator: what a popup's own
// buttons do. False when the widget's route is not on top (it is already closing, or something covers it).
bool closeRouteHolding(QWidget* widget);
