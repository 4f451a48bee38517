#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <optional>
#include <vector>

class QLocalServer;
class QLocalSocket;

// The links that reach the application: the one it was started with, and those that later starts of the
// program hand over through the local socket (see DeepLinkChannel). One per process.
class DeepLinkSource : public QObject
{
    Q_OBJECT

public:
    DeepLinkSource(QString socketPath, QStringList arguments, QObject* parent = nullptr);
    ~DeepLinkSource() override;

    // Over the process's arguments and the user's socket; listening starts at its first use.
    static DeepLinkSource& instance();

    // The link among the start arguments, if any.
    std::optional<QUrl> initialLink() const;
    // Starts taking links from later starts; false (with the reason in `error`) when the socket cannot be
    // opened.
    bool listen(QString* error = nullptr);
    bool isListening() const;
    // The links later starts handed over while nobody took them yet (the first-run onboarding, before the
    // tab bar exists); each is handed out once.
    std::vector<QUrl> takeWaitingLinks();

signals:
    void linkReceived(const QUrl& link);
    // A later start without a link (an empty line): the running window comes to the front instead.
    void showRequested();

private:
    void accept();
    void read(QLocalSocket* socket);

    QString path;
    QStringList arguments;
    QLocalServer* server;
    std::vector<QUrl> waiting;
};
