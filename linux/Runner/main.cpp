#include "AppEmbedding.h"
#include "HostPreferences.h"
#include "InProcessMessenger.h"
#include "MainWindow.h"
#include "Platform/JuceQtEventLoop.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Tambrix");
    QApplication::setOrganizationName("Tambrix");
    QApplication::setQuitOnLastWindowClosed(true);

    JuceQtEventLoop juceLoop;
    tambrix::InProcessMessenger messenger;
    HostPreferences preferences;

    auto window = std::make_unique<MainWindow>(messenger, preferences);
    AppEmbedding embedding(messenger);
    embedding.start(window->applicationView());
    window->show();

    // Orderly end: the window and the application's view go first, then JUCE's message loop.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [&] { juceLoop.shutdown(); });
    const int result = QApplication::exec();
    window.reset();
    juceLoop.shutdown();
    return result;
}
