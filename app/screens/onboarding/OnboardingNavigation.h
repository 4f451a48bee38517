#pragma once

#include "utils/navigation/TambrixNavigator.h"

#include <QWidget>

// How the onboarding pages move on: modal pages that fade in, replacing the page on top or pushed over it.
namespace OnboardingNavigation {

PushOptions replacing();
PushOptions over();

// Opens the page without waiting for it to close. A page without a back action of its own gets the flow's
// (see installFlowPageBack).
void open(QWidget* context, QWidget* page, PushOptions options);
// Closes every page above the first one of the context's navigator.
void closeToFirst(QWidget* context);
// The back request of a page of the flow (Escape, the mouse's back button). A page standing right on the
// flow's entry page is its first: there is nothing before it, so the request does nothing on a first run and
// ends a replay (every page above the navigator's first closes). Any other page closes.
void installFlowPageBack(QWidget* page);
// The same for the flow's first pages, whose window close request also counts as a back request: it
// closes the application, except during a replay, which it ends instead.
void installFirstPageBack(QWidget* page);
// Whole seconds since `startMs` on the process clock's steady count.
qint64 secondsSince(qint64 startMs);

} // namespace OnboardingNavigation
