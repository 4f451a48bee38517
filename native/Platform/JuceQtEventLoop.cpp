/*
 * Mirrors the descriptors registered with JUCE as Qt notifiers, bringing the two sets into line at
 * start-up and again whenever JUCE reports a change. The running flag brackets this: set before
 * the first sync, which would otherwise return at once, and cleared first on shutdown.
 */
#include "JuceQtEventLoop.h"

#include <juce_events/juce_events.h>
#include <juce_events/native/juce_linux_EventLoopInternal.h>

#include <QSocketNotifier>

#include <set>

class JuceQtEventLoop::Listener : public juce::LinuxEventLoopInternal::Listener
{
public:
    explicit Listener(JuceQtEventLoop& owner) : loop(owner) {}
    void fdCallbacksChanged() override { loop.syncNotifiers(); }

private:
    JuceQtEventLoop& loop;
};

JuceQtEventLoop::JuceQtEventLoop() : listener(std::make_unique<Listener>(*this))
{
    juce::initialiseJuce_GUI();
    juce::MessageManager::getInstance()->setCurrentThreadAsMessageThread();
    juce::LinuxEventLoopInternal::registerLinuxEventLoopListener(*listener);
    running = true;
    syncNotifiers();
}

JuceQtEventLoop::~JuceQtEventLoop() { shutdown(); }

void JuceQtEventLoop::shutdown()
{
    if (!running)
        return;
    running = false;
    // Comes before JUCE is shut down, so the listener is no longer called during the teardown.
    juce::LinuxEventLoopInternal::deregisterLinuxEventLoopListener(*listener);
    for (auto& [fd, notifier] : notifiers)
        delete notifier;
    notifiers.clear();
    juce::shutdownJuce_GUI();
}

void JuceQtEventLoop::syncNotifiers()
{
    if (!running)
        return;
    const auto fds = juce::LinuxEventLoopInternal::getRegisteredFds();
    const std::set<int> wanted(fds.begin(), fds.end());

    // With notifiers for 5 and 7 and wanted descriptors 7 and 9, this loop drops 5, and the next
    // adds 9 while 7 keeps its notifier.
    for (auto it = notifiers.begin(); it != notifiers.end();)
    {
        if (wanted.count(it->first) == 0)
        {
            // Deletion is deferred because a callback run from this notifier's own signal may have
            // unregistered the descriptor.
            it->second->deleteLater();
            it = notifiers.erase(it);
        }
        else
            ++it;
    }
    for (int fd : wanted)
    {
        if (notifiers.count(fd) != 0)
            continue;
        auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [fd] { juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd(fd); });
        notifiers[fd] = notifier;
    }
}
