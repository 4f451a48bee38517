#pragma once

// Puts the settings pages of this area behind their rows of the settings page (the version row opens the
// stored songs) and in the hooks that open them from elsewhere. Called once at start, after the shared models.
namespace SettingsPages {

void install();

} // namespace SettingsPages
