#pragma once

#include "NotesTarget.h"

#include "services/tracking/ActivityTrackingHandler.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>

class Clock;
class TrackingAnalytics;

// The single entry of drum hits into the application: instrument hits from the engine, on-screen pads and
// the keyboard. Keeps the latest hit, notifies (the run judges it then, before anything else sees it),
// reports it to analytics and records instrument hits in the open practice session. Lives as long as the
// process and owns the one practice-session tracker.
class NotesModel : public NotesTarget
{
    Q_OBJECT

public:
    // Without tracking analytics, session uploads are logged as "finished_tracking_session" events.
    explicit NotesModel(const Clock& clock, TrackingAnalytics* trackingAnalytics = nullptr, QObject* parent = nullptr);
    ~NotesModel() override;

    void handleNoteOn(const Note& note) override;
    // `time` is the number of the kit pad pressed, 0 for the keyboard and the finger-drumming pads.
    void playNoteManually(double time, int midiNote) override;
    void playKeyManually(int midiNote, std::chrono::steady_clock::time_point pressedAt) override;
    std::optional<Note> latestNote() const override { return latest; }

    const QSet<QString>& pressedKeys() const override { return keys; }
    void addPressedKey(const QString& key) override;
    void removePressedKey(const QString& key) override;

    ActivityTrackingHandler& activityTrackingHandler() override { return *tracking; }

    // Forgets the latest hit when its source is not among the connected devices; notifies in every case.
    void updateDevices(const QStringList& connectedNames) override;

    // The selected kit's name for analytics ("Standard" when none is selected).
    std::optional<QString> drumKitName() const { return kitName; }
    void setDrumKitName(std::optional<QString> name) { kitName = std::move(name); }

    // Pad names whose press the pad views still have to animate; a view that finds its name removes it.
    QSet<QString>& pendingPadAnimations() { return padAnimations; }

    // The analytics name of a drum, "unknown" for numbers without one.
    static QString drumName(int note);

private:
    enum class Location
    {
        stick,
        foot,
        manual,
    };
    void logDrumHit(Location location, int note, double velocity) const;
    void enterManualHit(const Note& hit);

    std::optional<Note> latest;
    std::optional<QString> kitName;
    std::unique_ptr<TrackingAnalytics> ownAnalytics; // when none was given: the event log
    std::unique_ptr<ActivityTrackingHandler> tracking;
    QSet<QString> keys;
    QSet<QString> padAnimations;
};
