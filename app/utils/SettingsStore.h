#pragma once

#include <QFutureWatcher>
#include <QMap>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

// The application's key-value settings: strings, truth values, integers and reals under plain string keys,
// in the user's config folder. A value stored with another type reads as missing. The values live in memory;
// the store alone writes the file, each time whole, on a worker after the event loop's next turn. A file that
// cannot be written keeps every value in memory and says so once.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // The store at the given file (tests), or the user's settings file.
    explicit SettingsStore(const QString& path = defaultFilePath());
    // Writes what is still owed.
    ~SettingsStore() override;

    static QString defaultFilePath();
    // The process's store, opened at first use.
    static SettingsStore& instance();

    std::optional<QString> getString(const QString& key) const;
    std::optional<bool> getBool(const QString& key) const;
    std::optional<qint64> getInt(const QString& key) const;
    std::optional<double> getDouble(const QString& key) const;

    void setString(const QString& key, const QString& value);
    void setBool(const QString& key, bool value);
    void setInt(const QString& key, qint64 value);
    void setDouble(const QString& key, double value);

    bool contains(const QString& key) const;
    // Removes the key and every key below it ("a" takes "a/b" with it).
    void remove(const QString& key);
    // Removes every key.
    void clear();
    // Writes the changes now, on this thread; false when the file could not be written (the values stay
    // readable).
    bool sync();

signals:
    // The first write the file refused since the last one it took.
    void writeRefused();

private:
    using Values = QMap<QString, QVariant>;

    std::optional<QString> untag(const QString& key, QChar tag) const;
    void store(const QString& key, QChar tag, const QString& text);
    void changed();
    void scheduleSave();
    void saveOnWorker();
    void saveFinished();
    // Warns and tells a refusal that follows a written change; an answer older than one already noted is
    // not news.
    void noteWrite(quint64 version, bool written);

    QString filePath;
    Values values;
    // Every change counts up; a write carries the count of the values it holds.
    quint64 version = 0;
    quint64 writtenVersion = 0;
    quint64 notedVersion = 0;
    // Owned, so that a write still under way when the store goes reports to nobody.
    QFutureWatcher<bool> saving;
    quint64 savingVersion = 0;
    bool savePending = false;
    bool saveAgain = false;
    bool refusing = false;
};
