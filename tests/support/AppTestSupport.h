#pragma once

#include "EventLoopWait.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <vector>

class QWidget;

namespace tambrix::test {

// Points HOME and the XDG folders at a fresh temporary folder for the lifetime of the object, so a test's
// settings, data and cache files never touch the user's.
class IsolatedHome
{
public:
    IsolatedHome();
    ~IsolatedHome();
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
    QByteArray previousHome;
};

inline bool runEventLoopUntil(const std::function<bool()>& predicate, int timeoutMs = 5000)
{
    return runMainLoopUntil(predicate, timeoutMs);
}

// A folder in which nothing can be created, renamed or removed while the guard lives, as on a read-only
// disk: its mode is 0500 and, since modes do not stop root, it is also marked immutable where the file system
// allows. `held()` is false when neither took effect (the test is then skipped).
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool held() const { return refusing; }

private:
    bool setImmutable(bool on) const;

    QString folder;
    bool immutable = false;
    bool refusing = false;
};

// Overwrites two pages in the middle of a database file with garbage, as a failing disk leaves it; false when
// the file is too small to have them.
bool damageDatabasePages(const QString& path);

struct ShownToast
{
    QStringList texts; // the message, then the description when there is one
    QString imageAsset;
};
// The toasts shown below `window`, oldest first.
std::vector<ShownToast> shownToasts(const QWidget& window);

} // namespace tambrix::test
