#include "ApiPaths.h"

#include "ApiClient.h"

QString ApiPaths::segment(const QString& text)
{
    QByteArray encoded = QUrl::toPercentEncoding(text);
    encoded.replace(".", "%2E");
    return QString::fromLatin1(encoded);
}

QUrl ApiPaths::albumArt(qint64 courseId, qint64 chapterId)
{
    QString root = ApiClient::serverUrl(ApiClient::environment()).toString(QUrl::FullyEncoded);
    while (root.endsWith('/'))
        root.chop(1);
    return QUrl(root + "/courses/" + segment(courseId) + "/chapters/" + segment(chapterId) + "/album-art");
}
