/*
 * Instrument and manual hits share one path up to the log: the hit replaces the latest note,
 * changed() goes out, then the analytics event is written. Instrument hits alone go on to the
 * practice tracker, while manual ones are logged with velocity 0.
 */
#include "NotesModel.h"

#include "models/run/DrumLanes.h"
#include "services/analytics/FreePlayAnalytics.h"

#include <cmath>

// The member order matters: the tracker is built with a raw pointer into ownAnalytics, and reverse
// destruction keeps that object alive until the tracker is gone.
NotesModel::NotesModel(const Clock& clock, TrackingAnalytics* trackingAnalytics, QObject* parent)
    : NotesTarget(parent)
    , ownAnalytics(trackingAnalytics ? nullptr : std::make_unique<FreePlayAnalytics>())
    , tracking(std::make_unique<ActivityTrackingHandler>(clock, trackingAnalytics ? trackingAnalytics : ownAnalytics.get()))
{
}

NotesModel::~NotesModel() = default;

QString NotesModel::drumName(int note)
{
    switch (note)
    {
    case 36: return QStringLiteral("kick");
    case 38: return QStringLiteral("snare");
    case 41: return QStringLiteral("low_floor_tom");
    case 42: return QStringLiteral("closed_hihat");
    case 43: return QStringLiteral("hi_floor_tom");
    case 44: return QStringLiteral("pedal_hihat");
    case 45: return QStringLiteral("low_tom");
    case 46: return QStringLiteral("open_hihat");
    case 47: return QStringLiteral("mid_tom");
    case 49: return QStringLiteral("crash_1");
    case 50: return QStringLiteral("hi_tom");
    case 51: return QStringLiteral("ride_bow");
    case 52: return QStringLiteral("china");
    case 53: return QStringLiteral("ride_bell");
    case 57: return QStringLiteral("crash");
    case 146: return QStringLiteral("semi_open_hihat");
    default: return QStringLiteral("unknown");
    }
}

void NotesModel::logDrumHit(Location location, int note, double velocity) const
{
    const DrumHitLocation place = location == Location::stick ? DrumHitLocation::stick
        : location == Location::foot                          ? DrumHitLocation::foot
                                                              : DrumHitLocation::manual;
    FreePlayAnalytics::logDrumHit(drumName(note), kitName, place, velocity);
}

void NotesModel::handleNoteOn(const Note& note)
{
    // Stored before the signal, so a listener that asks latestNote() gets this hit.
    latest = note;
    emit changed();
    // A missing, NaN or infinite velocity is logged as 0 but reaches the tracker as no value at
    // all. A velocity of 87.9 is logged as it is and tracked as 87.
    const bool usable = note.velocity && std::isfinite(*note.velocity);
    logDrumHit(DrumLanes::isFootNote(note.midiNote) ? Location::foot : Location::stick, note.midiNote,
        usable ? *note.velocity : 0);
    tracking->notePlayed(note.midiNote, usable ? std::optional<int>(int(std::trunc(*note.velocity))) : std::nullopt);
}

void NotesModel::playNoteManually(double time, int midiNote)
{
    enterManualHit(Note { Note::manualSource(), midiNote, std::nullopt, time });
}

void NotesModel::playKeyManually(int midiNote, std::chrono::steady_clock::time_point pressedAt)
{
    enterManualHit(Note { Note::manualSource(), midiNote, std::nullopt, 0, pressedAt });
}

void NotesModel::enterManualHit(const Note& hit)
{
    latest = hit;
    emit changed();
    logDrumHit(Location::manual, hit.midiNote, 0);
}

void NotesModel::addPressedKey(const QString& key)
{
    keys.insert(key);
}

void NotesModel::removePressedKey(const QString& key)
{
    keys.remove(key);
}

void NotesModel::updateDevices(const QStringList& connectedNames)
{
    // A manual hit is judged like the others: it survives only if the list contains the manual
    // source's name.
    if (!latest || !connectedNames.contains(latest->source))
        latest.reset();
    emit changed();
}
