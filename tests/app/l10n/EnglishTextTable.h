/*
 * Pairs key names and catalogue member functions with the exact English wording expected from
 * them. The catalogue test walks the rows, calls each member on the English catalogue, then looks
 * the key up by name and expects the same text again. Both routes are compared with one string, so
 * the key and the member of a row must belong to the same text.
 */
#pragma once
// English texts of a broad sample of keys, among them every text with quotes, apostrophes, line breaks or
// leading and trailing blanks.
#include "AppLocalizations.h"

// One expected text together with the two ways to reach it.
struct EnglishTextRow
{
    // Key name as keyNamed() expects it. It can differ from the member's name: "and" is reached
    // through and_, since and is a reserved word in C++.
    const char* key;
    // Pointer to a const member without arguments, so messages that take parameters do not fit in
    // this table.
    QString (AppLocalizations::*member)() const;
    // Read as UTF-8 and compared exactly, including blanks and punctuation.
    const char* english;
};

// Being inline, the table is one object even if several source files include this header.
inline const EnglishTextRow englishTextRows[] = {
    {"accountSettingsTitle", &AppLocalizations::accountSettingsTitle, "Account Settings"},
    {"and", &AppLocalizations::and_, "and"},
    {"blockedProfilesTitle", &AppLocalizations::blockedProfilesTitle, "Blocked Profiles"},
    {"closedHiHat", &AppLocalizations::closedHiHat, "Closed Hi-Hat"},
    {"coursesTitle", &AppLocalizations::coursesTitle, "Courses"},
    {"dateOfBirthTitle", &AppLocalizations::dateOfBirthTitle, "Date of Birth"},
    {"deviceDisconnectedTitle", &AppLocalizations::deviceDisconnectedTitle, "Device disconnected"},
    {"downloadSampleError", &AppLocalizations::downloadSampleError, "Could not download the sample, please try again"},
    {"dynamicConsistencyDescription", &AppLocalizations::dynamicConsistencyDescription, "Dynamic consistency measures how steady your hit strength is when playing along to a song. To improve it, focus on maintaining consistent force, whether you're playing softly or hard."},
    {"dynamicConsistencyTitle", &AppLocalizations::dynamicConsistencyTitle, "Dynamic Consistency"},
    {"emailLabel", &AppLocalizations::emailLabel, "Email"},
    {"fullNameLabel", &AppLocalizations::fullNameLabel, "Full Name"},
    {"guidedPracticeModeName", &AppLocalizations::guidedPracticeModeName, "Guided Practice"},
    {"hitEarly", &AppLocalizations::hitEarly, "Early"},
    {"hitMissed", &AppLocalizations::hitMissed, "Missed"},
    {"homeTitle", &AppLocalizations::homeTitle, "Home"},
    {"kick", &AppLocalizations::kick, "Kick"},
    {"logInButtonTitle", &AppLocalizations::logInButtonTitle, "Log In"},
    {"minuteTitle", &AppLocalizations::minuteTitle, "1 minute"},
    {"nameLabel", &AppLocalizations::nameLabel, "Name"},
    {"openHiHat", &AppLocalizations::openHiHat, "Open Hi-Hat"},
    {"privacySettingsTitle", &AppLocalizations::privacySettingsTitle, "Privacy Settings"},
    {"ride", &AppLocalizations::ride, "Ride"},
    {"settingsTitle", &AppLocalizations::settingsTitle, "Settings"},
    {"startButton", &AppLocalizations::startButton, "Start"},
    {"timingAccuracyDescription", &AppLocalizations::timingAccuracyDescription, "Timing accuracy measures how precisely you hit the drums in time with the song. Check if you're playing early or late, and aim to improve your timing in your next performance."},
    {"usbComputerDescription", &AppLocalizations::usbComputerDescription, "Make sure it's compatible with your drum module and your computer."},
    {"volumeSettingsTitle", &AppLocalizations::volumeSettingsTitle, "Volume Settings"}
};
