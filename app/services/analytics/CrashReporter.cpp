/*
 * Writes errors as JSON lines to one reports file and feeds Qt's own critical and fatal messages
 * into it. After routeToolkitErrors, a Qt message passes through toolkitMessageHandler, which
 * records it through the shared reporter and then hands it to the earlier handler. Errors the
 * application catches come in through recordError.
 */
#include "CrashReporter.h"

#include "JsonLinesFile.h"

#include <QDateTime>
#include <QStandardPaths>

#include <atomic>

namespace {

std::unique_ptr<CrashReporter>& processReporter()
{
    static std::unique_ptr<CrashReporter> reporter;
    return reporter;
}

QtMessageHandler& previousHandler()
{
    static QtMessageHandler handler = nullptr;
    return handler;
}

void toolkitMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // A report that itself logs must not report again.
    static thread_local bool reporting = false;
    // Warnings and lower levels are only forwarded. The flag is per thread, so a report being
    // written on one thread does not suppress those of another.
    if ((type == QtCriticalMsg || type == QtFatalMsg) && !reporting)
    {
        reporting = true;
        // Qt leaves the file null when a build carries no message context; the place is then
        // empty, otherwise it reads like "main.cpp:42".
        const QString where = context.file != nullptr
            ? QString::fromUtf8(context.file) + ':' + QString::number(context.line)
            : QString();
        CrashReporter::shared().recordToolkitError(message, where);
        reporting = false;
    }
    if (previousHandler() != nullptr)
        previousHandler()(type, context, message);
}

} // namespace

CrashReporter::CrashReporter(QString reportsFolder) : folder(std::move(reportsFolder)) {}

QString CrashReporter::defaultReportsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/reports";
}

CrashReporter& CrashReporter::shared()
{
    if (!processReporter())
        processReporter() = std::make_unique<CrashReporter>();
    return *processReporter();
}

// Destroys the earlier reporter, so a reference kept from shared() must not be used afterwards.
// After installing null, the next shared() builds a default one.
void CrashReporter::install(std::unique_ptr<CrashReporter> reporter) { processReporter() = std::move(reporter); }

QString CrashReporter::reportsFile() const { return folder + "/reports.jsonl"; }

void CrashReporter::recordToolkitError(const QString& message, const QString& where)
{
    JsonLinesFile::append(reportsFile(),
        QJsonObject { { "kind", "toolkit" }, { "message", message }, { "where", where },
            { "time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) } });
}

void CrashReporter::recordError(const QString& message, bool fatal)
{
    JsonLinesFile::append(reportsFile(),
        QJsonObject { { "kind", fatal ? "fatal" : "error" }, { "message", message },
            { "time", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) } });
}

void CrashReporter::routeToolkitErrors()
{
    static std::atomic<bool> routed = false;
    // Only the first call installs the handler. A second would store toolkitMessageHandler as its
    // own predecessor, and each message would then recurse without end.
    if (routed.exchange(true))
        return;
    previousHandler() = qInstallMessageHandler(toolkitMessageHandler);
}
