#include "SettingsStore.h"

#include "PrivateFiles.h"
#include "WorkerPool.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QtConcurrent/QtConcurrentRun>

#include <cstdio>
#include <utility>

namespace {

// Each value is stored with a one-letter type tag so a read never guesses: "s:", "b:", "i:", "d:".
QString tagged(QChar tag, const QString& text) { return QString(tag) + ':' + text; }

// Writes the values as the whole file: into a file of its own beside it, then put in its place, so a reader
// (or a crash) finds the old file or the new one, never half of one. A file the user made read-only is left
// as it is, as a write into it would be refused.
bool writeWhole(const QString& path, const QMap<QString, QVariant>& values)
{
    const QFileInfo existing(path);
    if (existing.exists() && (!existing.isFile() || !existing.isWritable()))
        return false;
    const QString temporary = path + ".saving";
    QFile::remove(temporary);
    PrivateFiles::makeFile(temporary);
    bool written = false;
    {
        QSettings writer(temporary, QSettings::IniFormat);
        writer.clear();
        for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
            writer.setValue(entry.key(), entry.value());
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
    {
        const QSettings reader(filePath, QSettings::IniFormat);
        if (reader.status() != QSettings::NoError)
            qWarning() << "settings: cannot read" << filePath << "- starting from defaults";
        else
            for (const QString& key : reader.allKeys())
                values.insert(key, reader.value(key));
    }
    connect(&saving, &QFutureWatcherBase::finished, this, &SettingsStore::saveFinished);
    // A change made just before quitting still reaches the disk: the loop that would write it has ended.
    if (QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] {
            if (writtenVersion != version)
                sync();
        });
}

SettingsStore::~SettingsStore()
{
    saving.waitForFinished();
    if (writtenVersion != version && !writeWhole(filePath, values))
        qWarning().noquote() << "settings: cannot write" << filePath << "- the last changes are lost";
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

std::optional<QString> SettingsStore::untag(const QString& key, QChar tag) const
{
    const auto found = values.constFind(key);
    if (found == values.cend())
        return std::nullopt;
    const QString text = found->toString();
    if (text.size() < 2 || text[0] != tag || text[1] != ':')
        return std::nullopt;
    return text.mid(2);
}

std::optional<QString> SettingsStore::getString(const QString& key) const { return untag(key, 's'); }

std::optional<bool> SettingsStore::getBool(const QString& key) const
{
    const auto text = untag(key, 'b');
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
    const auto text = untag(key, 'i');
    bool ok = false;
    const qint64 value = text ? text->toLongLong(&ok) : 0;
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

std::optional<double> SettingsStore::getDouble(const QString& key) const
{
    const auto text = untag(key, 'd');
    bool ok = false;
    const double value = text ? text->toDouble(&ok) : 0;
    return ok ? std::optional<double>(value) : std::nullopt;
}

void SettingsStore::store(const QString& key, QChar tag, const QString& text)
{
    // A value set again as it was owes the file nothing (the start sets the running version every time).
    const QString entry = tagged(tag, text);
    if (const auto found = values.constFind(key); found != values.cend() && *found == entry)
        return;
    values.insert(key, entry);
    changed();
}

void SettingsStore::setString(const QString& key, const QString& value) { store(key, 's', value); }
void SettingsStore::setBool(const QString& key, bool value) { store(key, 'b', value ? "true" : "false"); }
void SettingsStore::setInt(const QString& key, qint64 value) { store(key, 'i', QString::number(value)); }
void SettingsStore::setDouble(const QString& key, double value) { store(key, 'd', QString::number(value, 'g', 17)); }

bool SettingsStore::contains(const QString& key) const { return values.contains(key); }

void SettingsStore::remove(const QString& key)
{
    if (key.isEmpty())
    {
        clear();
        return;
    }
    const QString below = key + '/';
    if (values.removeIf([&](const Values::iterator& entry) { return entry.key() == key || entry.key().startsWith(below); }) > 0)
        changed();
}

void SettingsStore::clear()
{
    if (values.isEmpty())
        return;
    values.clear();
    changed();
}

void SettingsStore::changed()
{
    ++version;
    scheduleSave();
}

void SettingsStore::scheduleSave()
{
    if (savePending)
        return;
    savePending = true;
    QMetaObject::invokeMethod(this, [this] {
        savePending = false;
        saveOnWorker();
    }, Qt::QueuedConnection);
}

void SettingsStore::saveOnWorker()
{
    // One write at a time; a change made meanwhile is written by the next one.
    if (saving.isRunning())
    {
        saveAgain = true;
        return;
    }
    if (writtenVersion == version)
        return;
    savingVersion = version;
    saving.setFuture(QtConcurrent::run(&workerPool(), [path = filePath, snapshot = values] { return writeWhole(path, snapshot); }));
}

void SettingsStore::saveFinished()
{
    noteWrite(savingVersion, saving.result());
    // A refused file is tried again with the next change, not in a loop.
    if (std::exchange(saveAgain, false))
        scheduleSave();
}

bool SettingsStore::sync()
{
    saving.waitForFinished();
    if (writtenVersion == version)
        return true;
    const bool written = writeWhole(filePath, values);
    noteWrite(version, written);
    return written;
}

void SettingsStore::noteWrite(quint64 writing, bool written)
{
    if (writing < notedVersion)
        return;
    notedVersion = writing;
    if (written)
        writtenVersion = writing;
    else
    {
        qWarning().noquote() << "settings: cannot write" << filePath << "- the changes are kept until it can";
        if (!refusing)
            emit writeRefused();
    }
    refusing = !written;
}
