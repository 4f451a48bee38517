/*
 * Hands its arguments to an instance that is already running, or else builds the window and its
 * helpers, runs the event loop and takes the parts down in a set order. The helpers live on the
 * stack of main() and are passed to each other by reference, so the order of their declarations is
 * also the order of their lifetimes.
 */
#include "AppDelegate.h"
#include "AppEmbedding.h"
#include "DeepLinkForwarder.h"
#include "KeyboardLayout.h"
#include "HostPreferences.h"
#include "InProcessMessenger.h"
#include "MainWindow.h"
#include "QuitSignals.h"
#include "TestProbe.h"
#include "TestRecordingSwitch.h"
#include "Platform/JuceQtEventLoop.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tambrix");
    QApplication::setOrganizationName("Tambrix");
    QApplication::setQuitOnLastWindowClosed(true);
    // Nothing of the window or the application library exists yet at this point, so the second
    // process can simply return.
    if (DeepLinkForwarder::forwardToRunningInstance(QApplication::arguments()))
        return 0;

    // Before the window: a signal during the start ends it as a quit does, too.
    QuitSignals quitSignals;
    JuceQtEventLoop juceLoop;
    tambrix::InProcessMessenger messenger;
    HostPreferences preferences;

    X11KeyboardLayoutSource layouts;

    // Held by a pointer so that it can be destroyed before the messenger and preferences it uses.
    auto window = std::make_unique<MainWindow>(messenger, preferences);
    AppDelegate delegate(*window, layouts);
    window->setAppDelegate(&delegate);
    AppEmbedding embedding(messenger);
    if (embedding.start(window->applicationView()))
        qInfo("tambrix: application library started");
    window->show();
    TestRecordingSwitch::installFromEnvironment(&application);
    TestProbe::installFromEnvironment(window.get());

    // Orderly end: the window and the application's view go first, then JUCE's message loop.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&] { juceLoop.shutdown(); });
    const int result = QApplication::exec();
    // Detached first, so the window does not hold the delegate while it is being destroyed.
    window->setAppDelegate(nullptr);
    window.reset();
    juceLoop.shutdown();
    return result;
}
