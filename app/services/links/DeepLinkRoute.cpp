/*
 * Maps a link to a route by testing its host first and then its path within that host, so /profile
 * counts only under pages or page.
 */
#include "DeepLinkRoute.h"

std::optional<DeepLinkRoute> DeepLinkRoute::match(const QUrl& link)
{
    const QString host = link.host(QUrl::FullyEncoded);
    const QString path = link.path(QUrl::FullyEncoded);
    if (host == QLatin1String("pages") || host == QLatin1String("page"))
    {
        if (path == QLatin1String("/profile"))
            return DeepLinkRoute { Target::selectTab, 3 };
        if (path == QLatin1String("/activity"))
            return DeepLinkRoute { Target::selectTab, 2 };
        if (path == QLatin1String("/courses"))
            return DeepLinkRoute { Target::selectTab, 1 };
        // Paths must match whole: /profile/ with a trailing slash ends here.
        return std::nullopt;
    }
    if (host == QLatin1String("courses") && path == QLatin1String("/metal"))
        return DeepLinkRoute { Target::openMetalCourse, 1 };
    return std::nullopt;
}
