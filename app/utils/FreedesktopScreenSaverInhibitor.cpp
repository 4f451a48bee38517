/*
 * Requests an inhibition from the screen saver service by asynchronous D-Bus calls and keeps the
 * cookie it answers with, which is needed to release it. The held cookie is also the lock's state:
 * enable() stores it, disable() takes it away and isEnabled() looks for it.
 */
#include "FreedesktopScreenSaverInhibitor.h"

#include <qcoro/qcorosignal.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <memory>

namespace {

const QString service = QStringLiteral("org.freedesktop.ScreenSaver");
const QString path = QStringLiteral("/org/freedesktop/ScreenSaver");

// Asked anew by each enable() that gets this far, so a service that appears later is found.
bool serviceAvailable()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface() != nullptr && bus.interface()->isServiceRegistered(service);
}

QDBusPendingCall call(const QString& method, const QVariantList& arguments)
{
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, service, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().asyncCall(message);
}

} // namespace

FreedesktopScreenSaverInhibitor::FreedesktopScreenSaverInhibitor(QString name) : applicationName(std::move(name)) {}

QCoro::Task<> FreedesktopScreenSaverInhibitor::enable()
{
    // The flag covers the wait for the answer, when there is no cookie yet; without it a second
    // call would take another inhibition and overwrite the first cookie.
    if (cookie.has_value() || requesting || !serviceAvailable())
        co_return;
    requesting = true;
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(
        call(QStringLiteral("Inhibit"), { applicationName, QStringLiteral("An instrument is being played") }));
    const LifeGuard::Watch alive = life.watch();
    co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
    // The object may have been destroyed during the wait, so no member is touched before this
    // check.
    if (!alive)
        co_return;
    // Cleared before the error check, so a failed request can be repeated.
    requesting = false;
    QDBusPendingReply<uint> reply = *watcher;
    if (reply.isError())
    {
        qWarning("Keeping the display awake failed: %s", qPrintable(reply.error().message()));
        co_return;
    }
    cookie = reply.value();
}

QCoro::Task<> FreedesktopScreenSaverInhibitor::disable()
{
    if (!cookie.has_value())
        co_return;
    const uint held = *cookie;
    // Taken out before the wait, so a second disable() cannot release the same cookie again.
    cookie.reset();
    auto watcher = std::make_unique<QDBusPendingCallWatcher>(call(QStringLiteral("UnInhibit"), { held }));
    co_await qCoro(watcher.get(), &QDBusPendingCallWatcher::finished);
}

QCoro::Task<bool> FreedesktopScreenSaverInhibitor::isEnabled() { co_return cookie.has_value(); }
