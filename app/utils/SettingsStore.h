#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The application's key-value settings: strings, truth values, integers and reals under plain string keys,
// in the user's config folder. A value stored with another type reads as missing. Changes are written on the
// event loop's next turn; a file that cannot be written keeps every value in memory and says so once.
class SettingsStore : public QObject
{
    Q_OBJECT

public:
    // The store at the given file (tests), or the user's settings file.
    explicit SettingsStore(const QString& path = defaultFilePath());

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
    // Writes the changes now; false when the file could not be written (the values stay readable).
    bool sync();

signals:
    // The first write the file refused since the last one it took.
    void writeRefused();

private:
    void scheduleSave();

    QString filePath;
    std::unique_ptr<QSettings> settings;
    bool savePending = false;
    bool refusing = false;
};
