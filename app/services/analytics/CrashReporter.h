#pragma once

#include <QString>

#include <memory>

// Crash and error reports. There is no crash-report service on this platform: each report is one JSON line
// in a local reports folder.
class CrashReporter
{
public:
    explicit CrashReporter(QString reportsFolder = defaultReportsFolder());
    static QString defaultReportsFolder();

    // The process's reporter, in the default folder unless the start-up or a test installs another.
    static CrashReporter& shared();
    static void install(std::unique_ptr<CrashReporter> reporter);

    // An error that the UI toolkit reported (build, layout and paint failures); never shown to the user.
    void recordToolkitError(const QString& message, const QString& where = QString());
    // An error the application caught, or one that ended the start-up.
    void recordError(const QString& message, bool fatal);

    // Sends every critical and fatal message of the UI toolkit to recordToolkitError; the earlier message
    // handler still prints them. No other error handler is installed.
    static void routeToolkitErrors();

    QString reportsFile() const;

private:
    QString folder;
};
