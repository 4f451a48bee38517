/*
 * Joins course picture paths onto the server address of the environment selected at the time of
 * each call.
 */
#include "CourseAddresses.h"

#include "ApiClient.h"

namespace CourseAddresses {

QString serverBase()
{
    QString base = ApiClient::serverUrl(ApiClient::environment()).toString();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

QUrl courseImage(int courseId)
{
    return QUrl(serverBase() + QStringLiteral("/courses/") + QString::number(courseId) + QStringLiteral("/image"));
}

QString chapterCoverArt(const Chapter& chapter)
{
    return chapter.coverArt(serverBase());
}

} // namespace CourseAddresses
