#pragma once

#include "E2eSession.h"

#include <string>

// Steps that several flows take the same way, each asserting what the window shows on the way.

// What the window shows, for a failure's message: every visible widget with its place and text.
std::string describeWindow(E2eSession& session);

// From the device question of the onboarding: no device, the headphones advice, finger drumming, how to
// finger drum, the course pointer; ends on the main layout. Screenshots are named after the prefix when one
// is given.
void walkOnboardingWithoutDevice(E2eSession& session, const QString& screenshotPrefix = {});

// Walks the tab bar's tutorial that follows the onboarding's tutorial ending: the courses bubble ("Next"),
// then the activity bubble ("Done").
void walkTabBarTutorial(E2eSession& session, const QString& screenshotPrefix = {});

// From the first start as a guest to the tab bar: the onboarding without a device, the tab bar's bubbles read,
// then the course page the onboarding opened closed.
void reachTheTabBarAsGuest(E2eSession& session);

// The visible widgets whose class or object name says they stand in for a missing piece; none is expected.
QStringList standInsShown(E2eSession& session);

// On an open run page: the side panel's small kit is the real on-screen kit, and no widget of the window
// stands in for a piece.
void expectTheRunsRealKit(E2eSession& session);

// Closes the course page the onboarding opened, back to the tab bar. A click that lands while the page
// still moves in is lost, so the back button is clicked again until the tab bar shows.
void backFromCoursePage(E2eSession& session);

// Clicks an entry of the tab bar at the foot of the left column (0 home, 1 courses, 2 activity, 3 profile).
void openTab(E2eSession& session, int index);
// Clicks through the explanation bubbles a page shows one after the other, until none is left.
void readTutorialBubbles(E2eSession& session);

// From the tab bar: the courses tab, the course card at this place (the cards go by level: 0 the tour, 1
// "First Grooves"), its first chapter, and the two explanations of the modes that a first visit shows.
// Ends with the chapter's level rows open.
void openFirstChapterOfCourse(E2eSession& session, int cardIndex);
// The same road up to the chapter's pop-up, without the explanations (the tour course shows none).
void openChapterPopover(E2eSession& session, int cardIndex);

// From the tab bar: the courses tab's sheet-music switch turned on, as a user does (its second half); false
// when the list never changed. The tour course then leaves the list: "First Grooves" comes first.
bool switchToSheetMusic(E2eSession& session);

// On the log-in page: the two fields typed, the log-in button; ends once the page is gone.
void logIn(E2eSession& session, const QString& email, const QString& password);
// From the intro page: its Log In, then the log-in page as above.
void signIn(E2eSession& session, const QString& email, const QString& password);
