#include "SettingsStore.h"

#include "PrivateFiles.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

} // namespace

SettingsStore::SettingsStore(const QString& path) : filePath(path)
{
    // The file holds the cached profile: the user's alone.
    PrivateFiles::makeFolder(QFileInfo(filePath).absolutePath());
    PrivateFiles::makeFile(filePath);
    settings = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    if (settings->status() != QSettings::NoError)
    {
        qWarning() << "settings: cannot read" << filePath << "- starting from defaults";
        settings->clear();
    }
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
        sync();
    }, Qt::QueuedConnection);
}

bool SettingsStore::sync()
{
    settings->sync();
    bool written = settings->status() == QSettings::NoError;
    if (!written && refusing)
    {
        // QSettings keeps its first error for good, though it keeps retrying the writes it owes. A fresh
        // reader of the same file shares what is still owed and has an error state of its own: its sync
        // says whether the file takes the changes now.
        auto fresh = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
        fresh->sync();
        if (fresh->status() == QSettings::NoError)
        {
            settings = std::move(fresh);
            written = true;
        }
    }
    if (!written)
    {
        qWarning().noquote() << "settings: cannot write" << filePath << "- the changes are kept until it can";
        if (!refusing)
            emit writeRefused();
    }
    refusing = !written;
    return written;
}
