#pragma once

#include <QNetworkAccessManager>

// A network access manager whose replies count in `HttpTraffic::repliesInFlight()` from their start until
// they finish or are destroyed. Every manager of the program is one, so a wait for a quiet network covers
// every download, whichever part sent it.
class CountedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
