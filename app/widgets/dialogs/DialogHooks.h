#pragma once

// Puts the dialogs, sheets and tutorial bubbles in the places where other screens reach them (the run's
// popups, the tab bar's tutorial, the drum-kit tour's and the courses' previews). Called once at start-up
// after the shared models exist.
namespace DialogHooks {

void install();

} // namespace DialogHooks
