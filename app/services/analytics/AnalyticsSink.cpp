/*
 * Carries events from their senders to a local log file written by a background thread. Events
 * given to shared() pass the controller, which hands those it lets through to target(), by default
 * a LocalAnalyticsSink. Its logEvent stamps the time and queues the event; the Writer's thread
 * takes the queue in batches, formats each event as a JSON line and appends it. Queue and flags
 * are shared under one mutex. Destroying the sink writes out what is still queued before the
 * thread ends.
 */
#include "AnalyticsSink.h"

#include "AnalyticsController.h"
#include "utils/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>

namespace {

std::unique_ptr<AnalyticsSink>& processSink()
{
    static std::unique_ptr<AnalyticsSink> sink;
    return sink;
}

nlohmann::ordered_json toJson(const QVariant& value)
{
    switch (value.typeId())
    {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return nullptr;
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: return value.toLongLong();
    // A real that is not a number or infinite is written as null (the dump does so), the line stays JSON.
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    default: return value.toString().toStdString();
    }
}

struct QueuedEvent
{
    QString name;
    AnalyticsParameters parameters;
    QDateTime time;
};

QByteArray formatLine(const QueuedEvent& event)
{
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const auto& [parameter, value] : event.parameters.entries())
        values[parameter.toStdString()] = toJson(value);
    const nlohmann::ordered_json line { { "event", event.name.toStdString() }, { "parameters", std::move(values) },
        { "time", event.time.toString(Qt::ISODateWithMs).toStdString() } };
    // Indent -1 keeps the text on one line. The replace handler substitutes invalid UTF-8; the
    // default one throws, and an exception leaving the worker thread would end the program.
    return QByteArray::fromStdString(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

} // namespace

// The parts' sink: every event through the controller, which hands it to the target.
class ControlledSink : public AnalyticsSink
{
public:
    void logEvent(const QString& name, const AnalyticsParameters& parameters) override
    {
        AnalyticsController::instance().logEvent(name, parameters);
    }
};

AnalyticsSink& AnalyticsSink::shared()
{
    static ControlledSink sink;
    return sink;
}

AnalyticsSink& AnalyticsSink::target()
{
    // Also true after install(nullptr), so the next use creates the default log again.
    if (!processSink())
        processSink() = std::make_unique<LocalAnalyticsSink>();
    return *processSink();
}

// The replaced sink is destroyed here, so references taken from target() before this call must not
// be used after it.
void AnalyticsSink::install(std::unique_ptr<AnalyticsSink> sink) { processSink() = std::move(sink); }

// The thread that owns the file. Only it touches the file; the queue is shared under the lock.
class LocalAnalyticsSink::Writer
{
public:
    Writer(QString path, qint64 limit) : filePath(std::move(path)), sizeLimit(limit), thread([this] { run(); }) {}

    ~Writer()
    {
        {
            // Set under the lock, so the worker cannot test its condition, miss the change and
            // then sleep through the notification.
            std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        thread.join();
    }

    void push(QueuedEvent event)
    {
        {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(event));
        }
        wake.notify_one();
    }

    void flush()
    {
        std::unique_lock lock(mutex);
        // An empty queue is not enough: run() empties it before the lines are written, and the
        // writing flag covers the batch in hand.
        drained.wait(lock, [this] { return queue.empty() && !writing; });
    }

private:
    void run()
    {
        std::unique_lock lock(mutex);
        for (;;)
        {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Ends only once nothing is queued, so events pushed before the destructor still get
            // their turn.
            if (queue.empty() && stopping)
                break;
            std::deque<QueuedEvent> batch;
            batch.swap(queue);
            writing = true;
            // Writing happens without the lock, so push() does not wait for the disk; events that
            // arrive meanwhile form the next batch.
            lock.unlock();
            for (const QueuedEvent& event : batch)
                write(formatLine(event));
            file.flush();
            lock.lock();
            writing = false;
            drained.notify_all();
        }
        file.close();
    }

    void write(const QByteArray& line)
    {
        // The 1 is for the newline. With a limit of 100 and 60 bytes in the file, a line of 39
        // still fits (100), while one of 40 starts a new file (101). An empty file takes a line of
        // any length, as moving it aside would gain no room.
        if (file.isOpen() && file.size() + line.size() + 1 > sizeLimit && file.size() > 0)
            startAfresh();
        if (!file.isOpen() && !open())
            return;
        if (file.write(line + '\n') < 0)
            std::fprintf(stderr, "analytics: cannot write %s\n", qPrintable(filePath));
    }

    bool open()
    {
        // What the user did, by day: the user's alone, like the data folder.
        PrivateFiles::makeFolder(QFileInfo(filePath).absolutePath());
        PrivateFiles::makeFile(filePath);
        file.setFileName(filePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::Append))
            return true;
        // Said once per failed opening, straight to stderr: a Qt log call could loop back into the reports.
        std::fprintf(stderr, "analytics: cannot open %s\n", qPrintable(filePath));
        return false;
    }

    // The full file becomes the one older file; the next line starts a new one.
    void startAfresh()
    {
        file.close();
        const QString older = filePath + QStringLiteral(".1");
        // QFile::rename does not overwrite an existing file, so the older one has to go first.
        QFile::remove(older);
        QFile::rename(filePath, older);
    }

    const QString filePath;
    const qint64 sizeLimit;
    QFile file;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable drained;
    std::deque<QueuedEvent> queue;
    bool writing = false;
    bool stopping = false;
    // Declared last because members are built in this order: the thread enters run() at once and
    // needs the mutex, queue and flags ready.
    std::thread thread;
};

LocalAnalyticsSink::LocalAnalyticsSink(QString path, qint64 sizeLimit)
    : writer(std::make_unique<Writer>(std::move(path), sizeLimit))
{
}

// Defined here, where Writer is a complete type, because unique_ptr needs that to delete it.
LocalAnalyticsSink::~LocalAnalyticsSink() = default;

QString LocalAnalyticsSink::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/analytics/events.jsonl";
}

void LocalAnalyticsSink::logEvent(const QString& name, const AnalyticsParameters& parameters)
{
    // The time is taken at the call and not at writing, so waiting in the queue does not shift it.
    writer->push({ name, parameters, QDateTime::currentDateTimeUtc() });
}

void LocalAnalyticsSink::flush() { writer->flush(); }
