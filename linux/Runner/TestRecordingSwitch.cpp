/*
 * Records the engine's output for a time set in the environment and prints where the file went.
 * Control passes along timers: waitForEngine() polls until the engine is set up, starts the
 * recording and schedules stop(), so the event loop has to run throughout.
 */
#include "TestRecordingSwitch.h"

#include "Interop/EngineBridge.h"
#include "Interop/TambrixExports.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

void TestRecordingSwitch::installFromEnvironment(QObject* parent)
{
    bool valid = false;
    const int seconds = qEnvironmentVariableIntValue("TAMBRIX_TEST_RECORDING_SECONDS", &valid);
    // A missing, unreadable, zero or negative number creates nothing. The upper bound also keeps
    // the later conversion to milliseconds small: 600 becomes 600000.
    if (valid && seconds > 0 && seconds <= 600)
        new TestRecordingSwitch(seconds, parent);
}

TestRecordingSwitch::TestRecordingSwitch(int recordedSeconds, QObject* parent)
    : QObject(parent), seconds(recordedSeconds)
{
    waitForEngine();
}

void TestRecordingSwitch::waitForEngine()
{
    if (!EngineBridge::instance().isSetUp())
    {
        // The timer is tied to this object, so no poll arrives after its destruction.
        QTimer::singleShot(20, this, [this] { waitForEngine(); });
        return;
    }
    prepareRecording();
    startRecording();
    std::printf("tambrix: test recording started\n");
    // Output to a pipe is buffered, so without the flush a waiting reader would see the line late.
    std::fflush(stdout);
    QTimer::singleShot(seconds * 1000, this, [this] { stop(); });
}

void TestRecordingSwitch::stop()
{
    stopRecording();
    // The stop runs on the engine's next turn; the file is complete once the newest recording stops growing.
    QDeadlineTimer deadline(2000);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // QDir::Time sorts the newest file first.
    const QFileInfoList recordings = QDir(folder).entryInfoList({ "Recording*.wav" }, QDir::Files, QDir::Time);
    std::printf("tambrix: test recording written to %s\n",
        recordings.isEmpty() ? "(none)" : qPrintable(recordings.first().absoluteFilePath()));
    std::fflush(stdout);
}
