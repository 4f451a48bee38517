#include "DeepLinkForwarder.h"

#include "DeepLinkChannel.h"

#include <QLocalSocket>

namespace DeepLinkForwarder {

bool forwardToRunningInstance(const QStringList& arguments)
{
    // An empty line asks the running instance to show its window; a link line shows the link as well.
    QByteArray line;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (const auto link = DeepLinkChannel::linkFromArgument(arguments[i]))
        {
            line = link->toString(QUrl::FullyEncoded).toUtf8();
            break;
        }
    if (line.size() > DeepLinkChannel::maxLineBytes)
        line.clear();
    QLocalSocket socket;
    socket.connectToServer(DeepLinkChannel::socketPath());
    // No instance: the socket is missing or nobody answers, which fails at once.
    if (!socket.waitForConnected(500))
        return false;
    socket.write(line + '\n');
    const bool sent = socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return sent;
}

} // namespace DeepLinkForwarder
