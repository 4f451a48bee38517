#pragma once

#include <QObject>

#include <functional>

namespace tambrix {
class MethodChannel;
struct MethodCall;
}

// Answers the application's calls on the host's side of the method channel.
class HostChannelHandler : public QObject
{
    Q_OBJECT

public:
    explicit HostChannelHandler(tambrix::MethodChannel& channel);

    bool fingerDrummingEnabled() const { return fingerDrumming; }

signals:
    // A play-state call ("startPerformanceMode", "startPracticeMode", "stopPlayingSong", "pausedSong",
    // "resumedSong") for the menu.
    void playStateChanged(const QString& method);
    void bluetoothMidiWindowRequested();

private:
    tambrix::MethodChannel& channel;
    bool fingerDrumming = false;
};
