// Main of the engine's tests: a Qt application with JUCE's message loop inside, on the main thread, as in
// the host program.
#include "Platform/JuceQtEventLoop.h"

#include "TestOutputFolder.h"

#include <QApplication>
#include <QDir>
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
    // What a test keeps for a look (screenshots, artefacts/...) is written by relative paths: into the test's own
    // folder, never the build tree it was started in.
    QDir::setCurrent(tambrix::test::testOutputFolder());
    JuceQtEventLoop juceLoop;
    const int result = RUN_ALL_TESTS();
    juceLoop.shutdown();
    return result;
}
