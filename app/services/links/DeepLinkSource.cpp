#include "DeepLinkSource.h"

#include "DeepLinkChannel.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QMetaMethod>

#include <utility>
#include <QLocalSocket>
#include <QVariant>

namespace {

// A connection keeps the line it is reading in a property; a line grown past the limit is skipped to its end.
constexpr const char* lineStateProperty = "tambrixLine";
constexpr const char* skippingProperty = "tambrixSkipping";

} // namespace

DeepLinkSource::DeepLinkSource(QString socketPath, QStringList startArguments, QObject* parent)
    : QObject(parent), path(std::move(socketPath)), arguments(std::move(startArguments)), server(new QLocalServer(this))
{
    server->setSocketOptions(QLocalServer::UserAccessOption);
    server->setMaxPendingConnections(4);
    connect(server, &QLocalServer::newConnection, this, &DeepLinkSource::accept);
}

DeepLinkSource::~DeepLinkSource() = default;

DeepLinkSource& DeepLinkSource::instance()
{
    static DeepLinkSource* source
        = new DeepLinkSource(DeepLinkChannel::socketPath(), QCoreApplication::arguments(), QCoreApplication::instance());
    return *source;
}

std::optional<QUrl> DeepLinkSource::initialLink() const
{
    // The first argument is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (auto link = DeepLinkChannel::linkFromArgument(arguments[i]))
            return link;
    return std::nullopt;
}

bool DeepLinkSource::isListening() const { return server->isListening(); }

bool DeepLinkSource::listen(QString* error)
{
    if (server->isListening())
        return true;
    // Listening would replace the socket of a running instance, so ask first whether one answers; a file left
    // by a program that ended without removing it answers nothing and is replaced.
    QLocalSocket probe;
    probe.connectToServer(path);
    if (probe.waitForConnected(200))
    {
        if (error != nullptr)
            *error = QStringLiteral("another instance holds ") + path;
        return false;
    }
    QLocalServer::removeServer(path);
    if (!server->listen(path))
    {
        if (error != nullptr)
            *error = server->errorString();
        return false;
    }
    return true;
}

std::vector<QUrl> DeepLinkSource::takeWaitingLinks()
{
    return std::exchange(waiting, {});
}

void DeepLinkSource::accept()
{
    while (QLocalSocket* socket = server->nextPendingConnection())
    {
        socket->setReadBufferSize(DeepLinkChannel::maxLineBytes + 2);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        read(socket);
    }
}

void DeepLinkSource::read(QLocalSocket* socket)
{
    auto state = socket->property(lineStateProperty).value<QByteArray>();
    bool skipping = socket->property(skippingProperty).toBool();
    const QByteArray chunk = socket->readAll();
    for (const char byte : chunk)
    {
        if (byte == '\n')
        {
            if (!skipping)
            {
                if (state.trimmed().isEmpty())
                    emit showRequested();
                else if (auto link = DeepLinkChannel::linkFromLine(state))
                {
                    if (isSignalConnected(QMetaMethod::fromSignal(&DeepLinkSource::linkReceived)))
                        emit linkReceived(*link);
                    else
                    {
                        // Nobody shows links yet: the window comes forward, the link waits for the tab bar.
                        waiting.push_back(*link);
                        emit showRequested();
                    }
                }
            }
            state.clear();
            skipping = false;
            continue;
        }
        if (skipping)
            continue;
        state.append(byte);
        if (state.size() > DeepLinkChannel::maxLineBytes)
        {
            state.clear();
            skipping = true;
        }
    }
    socket->setProperty(lineStateProperty, state);
    socket->setProperty(skippingProperty, skipping);
}
