#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The application's key-value settings: strings, truth values, integers and reals under plain string keys,
// in the user's config folder. A value stored with another type reads as missing. Changes are written from
// the event loop's next turn on, on a worker (a write waits for the disk); a file that cannot be written keeps
// every value in memory and says so once.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // The store at the given file (tests), or the user's settings file.
    explicit SettingsStore(const QString& path = defaultFilePath());
    // Waits for a write under way on the worker.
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
    void remove(const QString& key);
    // Removes every key.
    void clear();
    // Writes the changes now, on this thread; false when the file could not be written (the values stay
    // readable).
    bool sync();

signals:
    // The first write the file refused since the last one it took.
    void writeRefused();

protected:
    // Keeps the settings object from writing the file itself on the thread it lives on.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void adopt(std::unique_ptr<QSettings> reader);
    void scheduleSave();
    QCoro::Task<> saveOnWorker();
    // Warns and tells a refusal that follows a written change.
    void noteWrite(bool written);

    QString filePath;
    std::unique_ptr<QSettings> settings;
    QFuture<bool> saving;
    bool savePending = false;
    bool saveAgain = false;
    bool refusing = false;
};
