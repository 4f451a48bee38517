// Main of the engine's tests: a Qt application with JUCE's message loop inside, on the main thread, as in
// the host program.
#include "Platform/JuceQtEventLoop.h"

#include <QApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleMock(&argc, argv);
    // No test opens a sound card or a real window.
    if (qEnvironmentVariableIsEmpty("TAMBRIX_AUDIO"))
        qputenv("TAMBRIX_AUDIO", "silent");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    JuceQtEventLoop juceLoop;
    const int result = RUN_ALL_TESTS();
    juceLoop.shutdown();
    return result;
}
