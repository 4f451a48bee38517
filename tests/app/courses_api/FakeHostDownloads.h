#pragma once

#include "InProcessMessenger.h"
#include "MethodChannel.h"

#include <QNetworkAccessManager>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

// The host's side of the song-file download on an in-process messenger: fetches the address with the
// given headers, reports "fractionCompleted" while the answer arrives, and replies with the body whatever
// its status (as the real host does), or with nothing when no answer came.
class FakeHostDownloads
{
public:
    FakeHostDownloads();

    tambrix::BinaryMessenger& applicationSide() { return messenger.applicationSide(); }

    int downloads = 0;
    // The names of the other channel calls, in order (answered as not implemented).
    std::vector<std::string> otherCalls;
    QString lastUrl;
    std::map<QString, QString> lastHeaders;
    // When set, every download is answered with nothing.
    bool answerNothing = false;
    // When set, the next answer is cut to this many bytes (a transfer that ended early).
    std::optional<qsizetype> cutNextAnswerTo;

private:
    tambrix::InProcessMessenger messenger;
    tambrix::MethodChannel channel;
    QNetworkAccessManager network;
};
