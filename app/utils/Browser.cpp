#include "Browser.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(browserLog, "tambrix.browser")

Browser::Opener& installed()
{
    static Browser::Opener opener;
    return opener;
}

} // namespace

namespace Browser {

void open(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
    {
        qCWarning(browserLog) << "refused to open a non-web address";
        return;
    }
    if (installed())
        installed()(url);
    else
        QDesktopServices::openUrl(url);
}

Opener install(Opener opener)
{
    Opener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

} // namespace Browser
