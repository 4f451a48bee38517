#include "QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Written by the handler, read on the event loop; one pair for the one instance a process makes.
int signalSockets[2] = { -1, -1 };

constexpr int quitSignals[] = { SIGTERM, SIGINT, SIGHUP };

void handleSignal(int)
{
    const char byte = 1;
    // Only async-signal-safe work here; a full socket already holds a quit that is under way.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject* parent) : QObject(parent)
{
    if (signalSockets[0] != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalSockets) != 0)
    {
        qWarning("quit signals: not handled, the process ends at once on them");
        return;
    }
    notifier = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &QuitSignals::arrived);
    struct sigaction action = {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : quitSignals)
        ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    if (notifier == nullptr)
        return;
    // From here on the default applies again: a second signal during the end still ends the process.
    struct sigaction fallback = {};
    fallback.sa_handler = SIG_DFL;
    for (const int number : quitSignals)
        ::sigaction(number, &fallback, nullptr);
}

void QuitSignals::arrived()
{
    char bytes[16];
    while (::read(signalSockets[1], bytes, sizeof bytes) > 0)
    {
    }
    qInfo("tambrix: asked to end by a signal, quitting");
    QCoreApplication::quit();
}
