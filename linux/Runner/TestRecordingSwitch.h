#pragma once

#include <QObject>

// Test-only: with TAMBRIX_TEST_RECORDING_SECONDS set, the engine's output recorder runs from the moment the
// engine is built for that many seconds, and the path of the finished WAV file is printed. The end-to-end
// tests listen to what the program played this way; without the variable nothing happens.
class TestRecordingSwitch : public QObject
{
public:
    static void installFromEnvironment(QObject* parent);

private:
    TestRecordingSwitch(int seconds, QObject* parent);
    void waitForEngine();
    void stop();

    int seconds;
};
