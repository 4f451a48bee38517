#pragma once

#include "utils/navigation/TambrixNavigator.h"

#include <QWidget>

// How the onboarding pages move on: modal pages that fade in, replacing the page on top or pushed over it.
namespace OnboardingNavigation {

PushOptions replacing();
PushOptions over();

// Opens the page without waiting for it to close.
void open(QWidget* context, QWidget* page, PushOptions options);
// Closes every page above the first one of the context's navigator.
void closeToFirst(QWidget* context);
// The back request of the flow's first pages (also the window's close request): during a replay it closes
// every page above the first; on a first run the application closes. The page is never closed by it.
void installFirstPageBack(QWidget* page);
// Whole seconds since `startMs` on the process clock's steady count.
qint64 secondsSince(qint64 startMs);

} // namespace OnboardingNavigation
