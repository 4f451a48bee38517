#include "ApiPaths.h"

#include "ApiClient.h"
#include "models/responses/ErrorResponse.h"

QString ApiPaths::segment(const QString& text)
{
    // "." and ".." cannot be kept literal: the URL layer turns %2E back into a dot and the server would
    // read a step in the path. Such a text names nothing, so the operation fails as an invalid id.
    if (!text.isEmpty() && text.count('.') == text.size())
        throw ErrorResponse(QStringLiteral("id-invalid"));
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

namespace {

QString serverRoot()
{
    QString root = ApiClient::serverUrl(ApiClient::environment()).toString(QUrl::FullyEncoded);
    while (root.endsWith('/'))
        root.chop(1);
    return root;
}

} // namespace

QUrl ApiPaths::albumArt(qint64 courseId, qint64 chapterId)
{
    return QUrl(serverRoot() + "/courses/" + segment(courseId) + "/chapters/" + segment(chapterId) + "/album-art");
}

QUrl ApiPaths::electronicKitPicture(const QString& manufacturer, const QString& device)
{
    // Read strictly as encoded, so an encoded "/" stays inside its segment.
    return QUrl::fromEncoded((serverRoot() + "/electronic-drum-kits/" + segment(manufacturer) + "/" + segment(device)).toLatin1(),
        QUrl::StrictMode);
}
