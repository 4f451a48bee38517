/*
 * Sends the events of free play, recordings and connected devices through the catalogue's send,
 * turning optional values, durations and enumerations into plain values first. sendTrackingSession
 * overrides a virtual function and needs an instance; the other events are static.
 */
#include "FreePlayAnalytics.h"

#include "AnalyticsCatalogue.h"
#include "AnalyticsTexts.h"

using AnalyticsCatalogue::send;

void FreePlayAnalytics::logWindowsKeyboardId(int keyboard) { send("logWindowsKeyboardId", { keyboard }); }
void FreePlayAnalytics::logMacKeyboardId(int keyboard) { send("logMacKeyboardId", { keyboard }); }

void FreePlayAnalytics::logDrumHit(
    const QString& name, const std::optional<QString>& preset, DrumHitLocation location, std::optional<double> velocity)
{
    // 126, not 127: the hardest hit the sensors report reads as 1.
    const double share = velocity ? *velocity / 126.0 : 0.0;
    // Only a missing preset becomes "Standard"; an empty name is sent as it is. The share is not
    // clamped: a velocity of 63 gives 0.5 and 126 gives 1, while a missing velocity gives 0, the
    // same as a hit of velocity 0.
    send("logDrumHit", { name, preset.value_or(QStringLiteral("Standard")), AnalyticsTexts::text(location), share });
}

void FreePlayAnalytics::supportEmailTapped() { send("supportEmailTapped"); }
void FreePlayAnalytics::feedbackTapped() { send("feedbackTapped"); }
void FreePlayAnalytics::sendTrackingSession(const QString& mode, const QString& device) { send("sendTrackingSession", { mode, device }); }
void FreePlayAnalytics::deviceConnected(const QString& name, bool isKorvanta) { send("deviceConnected", { name, isKorvanta }); }
void FreePlayAnalytics::saveRecordingTapped(SaveRecordingLocation location) { send("saveRecordingTapped", { AnalyticsTexts::text(location) }); }
void FreePlayAnalytics::shareRecordingTapped() { send("shareRecordingTapped"); }
void FreePlayAnalytics::sensorPlacementChanged() { send("sensorPlacementChanged"); }

void FreePlayAnalytics::recordingEnded(CameraDirection camera, std::chrono::milliseconds elapsed)
{
    // duration_cast cuts towards zero, so 2999 ms is sent as 2 seconds and a recording under one
    // second as 0.
    const qint64 seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    // The orientation is a constant, not read from the camera or the device.
    send("recordingEnded", { seconds, QStringLiteral("portrait"), AnalyticsTexts::text(camera) });
}

void FreePlayAnalytics::recordingStarted() { send("recordingStarted"); }
void FreePlayAnalytics::preRecordStarted() { send("preRecordStarted"); }
void FreePlayAnalytics::sensorRenamed() { send("sensorRenamed"); }
void FreePlayAnalytics::videoPreviewClosed(int saves, int shares) { send("videoPreviewClosed", { saves, shares }); }
