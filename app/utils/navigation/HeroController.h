#pragma once

#include <QString>

#include <vector>

class HeroTransition;
class Navigator;
class QWidget;
class Route;

// Starts the flights of shared elements when a navigator changes pages: every element of the page being
// left whose tag is also shown on the page being entered flies there (tags shown twice on one page fly
// nowhere). The flights start with the new page's first frame, once it has been laid out.
//
// To make a widget fly, tag it on both pages and push or pop as usual (any route kind):
//     HeroController::setTag(smallPicture, "profile");   // on the page below
//     HeroController::setTag(largePicture, "profile");   // on the page pushed
// While it flies the picture of the destination widget moves and resizes between the two places, and both
// places stay empty boxes of their size. A widget that draws several elements itself implements HeroSource.
class HeroController
{
public:
    static inline const char* tagProperty = "heroTag";

    // Marks a plain widget as a shared element under a tag.
    static void setTag(QWidget* widget, const QString& tag);

    // `animating` is the route that animates: pushed (`forward`) or popped.
    static void routeChanging(Navigator& navigator, Route* leaving, Route* entering, Route* animating, bool forward);

    // The flights in the air on a navigator.
    static std::vector<HeroTransition*> flightsOf(const Navigator& navigator);
};
