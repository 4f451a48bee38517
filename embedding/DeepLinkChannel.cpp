/*
 * Names the socket's place and decides which texts count as links, with received lines passing
 * through the same test as command-line arguments.
 */
#include "DeepLinkChannel.h"

#include <QDir>
#include <QStandardPaths>

namespace DeepLinkChannel {

QString socketPath()
{
    // Qt makes the runtime folder the user's own (0700) or refuses to hand it out.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir(folder).filePath(QStringLiteral("tambrix-links"));
}

std::optional<QUrl> linkFromArgument(const QString& argument)
{
    // Strict mode rejects a malformed address instead of repairing it.
    const QUrl link(argument, QUrl::StrictMode);
    if (!link.isValid() || link.scheme().compare(QLatin1String(scheme), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    return link;
}

std::optional<QUrl> linkFromLine(const QByteArray& line)
{
    // Measured before trimming, so surrounding blanks count too: 2048 bytes pass, 2049 do not.
    if (line.size() > maxLineBytes)
        return std::nullopt;
    return linkFromArgument(QString::fromUtf8(line.trimmed()));
}

} // namespace DeepLinkChannel
