#pragma once

#include <QObject>

#include <map>
#include <memory>

class QSocketNotifier;

// Runs JUCE's message loop inside Qt's, on the process main thread: every file descriptor that JUCE's run
// loop watches gets a Qt socket notifier, whose activation hands the descriptor back to JUCE. So JUCE's
// posted messages, timers and async updates run on the same thread as every Qt widget and signal.
class JuceQtEventLoop : public QObject
{
    Q_OBJECT

public:
    // Needs a QCoreApplication; makes the calling thread JUCE's message thread.
    JuceQtEventLoop();
    ~JuceQtEventLoop() override;

    // Orderly end: stops watching and deletes JUCE's singletons. Safe to call twice.
    void shutdown();

private:
    class Listener;

    void syncNotifiers();

    std::unique_ptr<Listener> listener;
    std::map<int, QSocketNotifier*> notifiers;
    bool running = false;
};
