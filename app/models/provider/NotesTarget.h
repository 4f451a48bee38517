#pragma once

#include <QObject>
#include "models/run/Note.h"
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class ActivityTrackingHandler;

// The notes model as the engine's messages, the finger pads and the run reach it: it keeps the latest drum
// hit and the finger-drumming keys pressed, and owns the one practice-session tracker. Notifies on every hit.
class NotesTarget : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // A hit from an instrument ("handleNoteOn"): stored as the latest note, logged and recorded.
    virtual void handleNoteOn(const Note& note) = 0;
    // A hit from an on-screen pad or the computer keyboard: a note with the source "manual"; plays no sound.
    virtual void playNoteManually(double time, int midiNote) = 0;
    // A finger-drumming key pressed at a known moment: the same manual hit, carrying that moment.
    virtual void playKeyManually(int midiNote, std::chrono::steady_clock::time_point pressedAt)
    {
        Q_UNUSED(pressedAt);
        playNoteManually(0, midiNote);
    }
    virtual std::optional<Note> latestNote() const = 0;

    // The characters of the finger-drumming keys pressed and not yet shown by their pad.
    virtual const QSet<QString>& pressedKeys() const = 0;
    virtual void addPressedKey(const QString& key) = 0;
    virtual void removePressedKey(const QString& key) = 0;

    virtual ActivityTrackingHandler& activityTrackingHandler() = 0;

    // The inputs now listed: a latest hit from an input that went away is forgotten; notifies in every case.
    // Stand-ins that keep no hit of their own only notify.
    virtual void updateDevices(const QStringList& listedIds)
    {
        Q_UNUSED(listedIds);
        emit changed();
    }

signals:
    void changed();
};
