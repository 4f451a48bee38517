#pragma once

#include <QUrl>

#include <optional>

// What a link into the application asks for. Only host and path are read, compared exactly; the scheme
// is not looked at.
class DeepLinkRoute
{
public:
    enum class Target
    {
        selectTab,
        openMetalCourse,
    };

    Target target;
    int tabIndex = 0; // for selectTab

    // The route of a link, or none when it matches no row.
    static std::optional<DeepLinkRoute> match(const QUrl& link);
};
