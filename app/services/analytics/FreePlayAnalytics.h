#pragma once

#include "models/enums/AnalyticsLocations.h"
#include "services/api/services/TrackingAnalytics.h"

#include <QString>

#include <chrono>
#include <optional>

// The events of free play, recordings, devices and session uploads. An instance is the session uploads'
// analytics; the other events are sent through the static functions.
class FreePlayAnalytics : public TrackingAnalytics
{
public:
    static void logWindowsKeyboardId(int keyboard);
    static void logMacKeyboardId(int keyboard);
    // "preset" is "Standard" without a kit name; "velocity" is the velocity over 126, 0 without one.
    static void logDrumHit(const QString& name, const std::optional<QString>& preset, DrumHitLocation location,
        std::optional<double> velocity);
    static void supportEmailTapped();
    static void feedbackTapped();
    // "mode" is the uploaded play mode, "device" the caller's device text.
    void sendTrackingSession(const QString& mode, const QString& device) override;
    static void deviceConnected(const QString& name, bool isKorvanta);
    static void saveRecordingTapped(SaveRecordingLocation location);
    static void shareRecordingTapped();
    static void sensorPlacementChanged();
    // The recording's whole seconds, truncated.
    static void recordingEnded(CameraDirection camera, std::chrono::milliseconds elapsed);
    static void recordingStarted();
    static void preRecordStarted();
    static void sensorRenamed();
    static void videoPreviewClosed(int saves, int shares);
};
