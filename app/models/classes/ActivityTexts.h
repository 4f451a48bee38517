#pragma once

#include "LocalizedText.h"

#include <QDateTime>

class AppLocalizations;

// The display texts of playing times and last activities shared by the profile and classroom records.
class ActivityTexts
{
public:
    // "noActivityTitle" for 0, else "today", "yesterday" or "daysAgo" (whole days) in local time.
    static LocalizedText lastActivity(qint64 secondsSinceEpoch, const QDateTime& now);
    // The profile's rule: minutes 0, whole hours, or hours and minutes.
    static LocalizedText profilePlayingTime(qint64 seconds);
    // The classroom's rule, which also names single and plain minutes.
    static LocalizedText classroomPlayingTime(qint64 seconds);

    // The text of one of these in a catalogue's language; an unknown key reads as the key itself.
    static QString shown(const LocalizedText& text, const AppLocalizations& texts);
};
