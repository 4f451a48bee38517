#pragma once

#include <QJsonDocument>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QLocalSocket;

// One run of the real program as a user meets it: its own X display (Xvfb), a fresh home folder, the
// account server's double, and the program started against both with silent audio. The test clicks and types
// through the X server; it reads the window through the program's test probe and what the engine played
// through the recorder's WAV file. Everything started is stopped when the session ends.
class E2eSession
{
public:
    struct Options
    {
        // Writes "tried_onboarding" into the fresh settings, so the program opens on its main layout.
        bool onboardingDone = false;
        // Writes "drumPadsEnabled": the kit is played on the on-screen finger-drumming pads.
        bool drumPads = false;
        // How long the program waits on a server that has gone silent before it gives the request up; zero
        // keeps the program's own limits (half a minute for requests, three for song downloads).
        int networkSilenceMs = 0;
        // The window's size at start, as the program keeps it from its last run; empty keeps its first size.
        QSize windowSize {};
    };

    // Generous limits: CI runs on a loaded machine, and a wait returns as soon as its condition holds.
    static constexpr int screenWaitMs = 45'000;

    explicit E2eSession(Options options);
    ~E2eSession();
    E2eSession(const E2eSession&) = delete;
    E2eSession& operator=(const E2eSession&) = delete;

    // Empty when the program runs with its window up and the probe answering, otherwise what went wrong.
    const QString& startError() const { return failure; }

    // --- the window -------------------------------------------------------------------------------------
    // The probe's answer to one request (several lines for "texts").
    QStringList ask(const QString& request);
    // The place of the first visible widget the selector picks, in the window; empty when none.
    QRect find(const QString& selector);
    QString textOf(const QString& selector);
    int count(const QString& selector);
    QStringList visibleTexts();
    // A property of the first visible widget the selector picks, as text (a list's items joined by " | ");
    // empty when no widget or no such property.
    QString property(const QString& name, const QString& selector);
    // Waits until the selector picks a visible widget; its place, or an empty rect at the time-out.
    QRect waitFor(const QString& selector, int timeoutMs = screenWaitMs);
    bool waitUntilGone(const QString& selector, int timeoutMs = screenWaitMs);
    // Writes the window's picture to the test's output folder under this name; the path.
    QString screenshot(const QString& name);
    // One picture at once, for a window that keeps moving (a run); the path, empty when none was written.
    QString snapshot(const QString& name);

    // --- the user's hands (real X events) --------------------------------------------------------------
    bool clickAt(QPoint point);
    // Waits for the widget, then clicks its centre; false when it never showed.
    bool click(const QString& selector, int timeoutMs = screenWaitMs);
    bool pressKey(const QString& keysym);
    bool typeText(const QString& text);
    // Presses each key when the steady clock reaches its moment, in one run of the input tool, and returns
    // once the last is pressed; false when a key is unknown or the script did not finish in time.
    struct TimedKey
    {
        QString keysym;
        std::chrono::steady_clock::time_point at;
    };
    bool pressKeysAt(const std::vector<TimedKey>& script);

    // --- what the engine played ------------------------------------------------------------------------
    void startRecording();
    // Waits until the recording in progress holds this much more sound than now (the file grows as the
    // engine plays, in real time): what was played before the call is then in the file.
    bool waitForMoreRecordedSound(double seconds);
    // Waits until the recording in progress holds this many hits. A hit's sound is written by the audio
    // thread only once the main thread has handled its input, so under load the next input must wait for it:
    // two hits handled in one burst would sound as one.
    bool waitForRecordedHits(std::size_t count);
    // Stops the recorder and waits until its WAV file is complete; the file's path, empty at the time-out.
    QString stopRecording();

    // --- the account server's double -------------------------------------------------------------------
    QJsonDocument doubleRequest(const QByteArray& method, const QString& path, const QByteArray& body = {});

    // --- the program's stored state --------------------------------------------------------------------
    QString databasePath() const;
    QString homePath() const { return home.path(); }
    QString programLog() const;
    bool programRunning() const;
    // The ended program's exit code; -1 while it runs or when a signal ended it.
    int programExitCode() const;
    // Starts the program once more on the same home and display and waits for it to end; its exit code, or
    // -1 when it was still running at the time-out (then it is stopped). Its output is in `secondLog`.
    int startSecondProgram(const QStringList& arguments, QString* secondLog = nullptr, int timeoutMs = 20'000);
    // Stops the program and starts it again on the same home, display and double, as a user who quits and
    // comes back; false when the window did not show again.
    bool restartProgram();
    qint64 programProcessId() const { return program.processId(); }
    // The steady clock just before the program was started.
    std::chrono::steady_clock::time_point programStartedAt() const { return startedAt; }

    // Polls the condition every 100 ms until it holds or the limit passes.
    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = screenWaitMs);

private:
    bool startDisplay();
    bool startDouble();
    bool startProgram(const Options& options);
    bool connectProbe();
    bool sendInput(const QStringList& arguments, int timeoutMs = requestWaitMs);
    static constexpr int requestWaitMs = 20'000;
    QString newestRecording() const;
    QProcessEnvironment programEnvironment(const Options& options) const;

    QTemporaryDir home;
    QString display;
    QString doubleAddress;
    QString probePath;
    QProcess xvfb;
    QProcess accountDouble;
    QProcess program;
    std::chrono::steady_clock::time_point startedAt;
    std::unique_ptr<QLocalSocket> probe;
    QString failure;
};
