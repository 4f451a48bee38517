/*
 * Opens web addresses through replaceable functions. An address passes the scheme check first,
 * then goes to the installed opener if there is one, else to the system opener or the desktop.
 * Only a failure on that second path is reported to the user.
 */
#include "Browser.h"

#include "AppLocalizations.h"
#include "utils/navigation/Navigator.h"
#include "utils/navigation/NavigatorKeys.h"
#include "widgets/TambrixToast.h"

#include <QDesktopServices>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(browserLog, "tambrix.browser")

Browser::Opener& installed()
{
    static Browser::Opener opener;
    return opener;
}

Browser::SystemOpener& systemOpener()
{
    static Browser::SystemOpener opener;
    return opener;
}

bool openWithTheDesktop(const QUrl& url)
{
    // An installed system opener stands in for the desktop, and its false result leads to the same
    // report.
    if (systemOpener())
        return systemOpener()(url);
    return QDesktopServices::openUrl(url);
}

// A desktop without a browser tells only the log; the user learns it here, with the address to open
// elsewhere.
void reportUnopened(const QUrl& url)
{
    qCWarning(browserLog) << "the desktop opened no browser for a web page";
    const QPointer<Navigator> window = NavigatorKeys::applicationKey();
    // Without a window or its catalogue there is nowhere to show the message, so the log entry is
    // all that remains.
    const AppLocalizations* texts = window.isNull() ? nullptr : AppLocalizations::of(window.data());
    if (texts == nullptr)
        return;
    TambrixToast::showToastWithAddress(window.data(), texts->noBrowserOpened(), url.toString());
}

} // namespace

namespace Browser {

void open(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme is compared in lower case; "file" or "mailto" addresses stop here, before either
    // opener sees them.
    if (!url.isValid() || (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
    {
        qCWarning(browserLog) << "refused to open a non-web address";
        return;
    }
    if (installed())
        installed()(url);
    else if (!openWithTheDesktop(url))
        reportUnopened(url);
}

// Returns the previous opener so that the caller can put it back; installing an empty one restores
// the default path.
Opener install(Opener opener)
{
    Opener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

SystemOpener installSystemOpener(SystemOpener opener)
{
    SystemOpener previous = std::move(systemOpener());
    systemOpener() = std::move(opener);
    return previous;
}

} // namespace Browser
