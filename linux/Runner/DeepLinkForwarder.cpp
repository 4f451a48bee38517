#include "DeepLinkForwarder.h"

#include "DeepLinkChannel.h"

#include <QLocalSocket>

namespace DeepLinkForwarder {

bool forwardToRunningInstance(const QStringList& arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
    {
        const auto link = DeepLinkChannel::linkFromArgument(arguments[i]);
        if (!link)
            continue;
        const QByteArray line = link->toString(QUrl::FullyEncoded).toUtf8();
        if (line.size() > DeepLinkChannel::maxLineBytes)
            return false;
        QLocalSocket socket;
        socket.connectToServer(DeepLinkChannel::socketPath());
        if (!socket.waitForConnected(500))
            return false;
        socket.write(line + '\n');
        const bool sent = socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        return sent;
    }
    return false;
}

} // namespace DeepLinkForwarder
