#pragma once

#include "BinaryDownloader.h"

#include <QHash>
#include <QObject>
#include <QString>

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
    // The menu bar's titles in the application's language, by item name.
    void menuTitlesChanged(const QHash<QString, QString>& titles);

private:
    void download(const tambrix::MethodCall& call, std::function<void(std::optional<QByteArray>)> reply);

    tambrix::MethodChannel& channel;
    BinaryDownloader downloader;
    bool fingerDrumming = false;
};
