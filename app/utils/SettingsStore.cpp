#include "SettingsStore.h"

#include "PrivateFiles.h"
#include "WorkerPool.h"

#include <QCoroFuture>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

// Each value is stored with a one-letter type tag so a read never guesses: "s:", "b:", "i:", "d:".
QString tagged(QChar tag, const QString& text) { return QString(tag) + ':' + text; }

std::optional<QString> untag(const QSettings& settings, const QString& key, QChar tag)
{
    const QVariant raw = settings.value(key);
    if (!raw.isValid())
        return std::nullopt;
    const QString text = raw.toString();
    if (text.size() < 2 || text[0] != tag || text[1] != ':')
        return std::nullopt;
    return text.mid(2);
}

// Writes the values as the whole file: to a file of its own beside it first, then put in its place. Not
// through a reader of the file itself: that one would share the store's reader and hold its lock, which every
// value read takes, for as long as the disk takes to write.
bool writeWhole(const QString& path, const std::vector<std::pair<QString, QVariant>>& values)
{
    const QString temporary = path + ".saving";
    QFile::remove(temporary);
    PrivateFiles::makeFile(temporary);
    bool written = false;
    {
        QSettings writer(temporary, QSettings::IniFormat);
        writer.clear();
        for (const auto& [key, value] : values)
            writer.setValue(key, value);
        writer.sync();
        written = writer.status() == QSettings::NoError;
    }
    written = written && std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) == 0;
    if (!written)
        QFile::remove(temporary);
    return written;
}

} // namespace

SettingsStore::SettingsStore(const QString& path) : filePath(path)
{
    // The file holds the cached profile: the user's alone.
    PrivateFiles::makeFolder(QFileInfo(filePath).absolutePath());
    PrivateFiles::makeFile(filePath);
    adopt(std::make_unique<QSettings>(filePath, QSettings::IniFormat));
    if (settings->status() != QSettings::NoError)
    {
        qWarning() << "settings: cannot read" << filePath << "- starting from defaults";
        settings->clear();
    }
}

SettingsStore::~SettingsStore() { saving.waitForFinished(); }

void SettingsStore::adopt(std::unique_ptr<QSettings> reader)
{
    settings = std::move(reader);
    settings->installEventFilter(this);
}

bool SettingsStore::eventFilter(QObject* watched, QEvent* event)
{
    // QSettings writes its own changes on a later turn; this store has them written on the worker instead.
    // What is still owed at the end is written when the object goes, through the object itself.
    if (watched == settings.get() && event->type() == QEvent::UpdateRequest)
        return true;
    return QObject::eventFilter(watched, event);
}

QString SettingsStore::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + "/settings.ini";
}

SettingsStore& SettingsStore::instance()
{
    static SettingsStore store;
    return store;
}

std::optional<QString> SettingsStore::getString(const QString& key) const { return untag(*settings, key, 's'); }

std::optional<bool> SettingsStore::getBool(const QString& key) const
{
    const auto text = untag(*settings, key, 'b');
    if (!text)
        return std::nullopt;
    if (*text == "true")
        return true;
    if (*text == "false")
        return false;
    return std::nullopt;
}

std::optional<qint64> SettingsStore::getInt(const QString& key) const
{
    const auto text = untag(*settings, key, 'i');
    bool ok = false;
    const qint64 value = text ? text->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> SettingsStore::getDouble(const QString& key) const
{
    const auto text = untag(*settings, key, 'd');
    bool ok = false;
    const double value = text ? text->toDouble(&ok) : 0;
    return ok ? std::optional<double>(value) : std::nullopt;
}

void SettingsStore::setString(const QString& key, const QString& value)
{
    settings->setValue(key, tagged('s', value));
    scheduleSave();
}
void SettingsStore::setBool(const QString& key, bool value)
{
    settings->setValue(key, tagged('b', value ? "true" : "false"));
    scheduleSave();
}
void SettingsStore::setInt(const QString& key, qint64 value)
{
    settings->setValue(key, tagged('i', QString::number(value)));
    scheduleSave();
}
void SettingsStore::setDouble(const QString& key, double value)
{
    settings->setValue(key, tagged('d', QString::number(value, 'g', 17)));
    scheduleSave();
}

bool SettingsStore::contains(const QString& key) const { return settings->contains(key); }
void SettingsStore::remove(const QString& key)
{
    settings->remove(key);
    scheduleSave();
}
void SettingsStore::clear()
{
    settings->clear();
    scheduleSave();
}

void SettingsStore::scheduleSave()
{
    if (savePending)
        return;
    savePending = true;
    QMetaObject::invokeMethod(this, [this] {
        savePending = false;
        static_cast<void>(saveOnWorker());
    }, Qt::QueuedConnection);
}

QCoro::Task<> SettingsStore::saveOnWorker()
{
    // One write at a time; a change made meanwhile is written by the next one.
    if (saving.isRunning())
    {
        saveAgain = true;
        co_return;
    }
    QPointer<SettingsStore> self(this);
    const QString path = filePath;
    std::vector<std::pair<QString, QVariant>> values;
    for (const QString& key : settings->allKeys())
        values.emplace_back(key, settings->value(key));
    saving = QtConcurrent::run(&workerPool(), [path, values = std::move(values)] {
        return writeWhole(path, values);
    });
    // (A named future: g++ 12 mishandles temporaries in co_await.)
    QFuture<bool> work = saving;
    const bool written = co_await work;
    if (!self)
        co_return;
    self->noteWrite(written);
    if (std::exchange(self->saveAgain, false))
        self->scheduleSave();
}

bool SettingsStore::sync()
{
    saving.waitForFinished();
    settings->sync();
    bool written = settings->status() == QSettings::NoError;
    if (!written)
    {
        // QSettings keeps its first error for good, though it keeps retrying the writes it owes (the worker's
        // writes since may have cleared the refusal). A fresh reader of the same file shares what is still
        // owed and has an error state of its own: its sync says whether the file takes the changes now.
        auto fresh = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
        fresh->sync();
        if (fresh->status() == QSettings::NoError)
        {
            adopt(std::move(fresh));
            written = true;
        }
    }
    noteWrite(written);
    return written;
}

void SettingsStore::noteWrite(bool written)
{
    if (!written)
    {
        qWarning().noquote() << "settings: cannot write" << filePath << "- the changes are kept until it can";
        if (!refusing)
            emit writeRefused();
    }
    refusing = !written;
}
