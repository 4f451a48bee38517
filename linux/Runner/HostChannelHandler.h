#pragma once

#include "BinaryDownloader.h"

#include <QObject>

#include <functional>
#include <optional>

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
    void download(const tambrix::MethodCall& call, std::function<void(std::optional<QByteArray>)> reply);

    tambrix::MethodChannel& channel;
    BinaryDownloader downloader;
    bool fingerDrumming = false;
};
