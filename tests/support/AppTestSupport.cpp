/*
 * Sets up the surroundings that program tests need and reads back the toasts a window shows. The
 * home and the read-only folder are guards: the constructor changes the environment or the folder
 * and the effect ends with the destructor, so the code under test has to run while the object
 * lives. The read-only guard tries the folder out and keeps the result, since permission bits
 * alone don't tell whether a write will fail.
 */
#include "AppTestSupport.h"

#include "widgets/TambrixToastWidget.h"
#include "widgets/elements/StyledText.h"

#include <QFile>
#include <QLabel>
#include <QStandardPaths>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tambrix::test {

IsolatedHome::IsolatedHome() : previousHome(qgetenv("HOME"))
{
    qputenv("HOME", dir.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (dir.path() + "/data").toUtf8());
    qputenv("XDG_CACHE_HOME", (dir.path() + "/cache").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", (dir.path() + "/Documents").toUtf8());
}

IsolatedHome::~IsolatedHome()
{
    qputenv("HOME", previousHome);
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_DOCUMENTS_DIR");
}

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : folder(path)
{
    ::chmod(QFile::encodeName(folder).constData(), 0500);
    // The flag is tried only for root, whom the mode doesn't stop. If setting it fails, immutable
    // stays false and the destructor doesn't try to clear it.
    immutable = ::geteuid() == 0 && setImmutable(true);
    // Whether a file can be made there now says whether the guard holds for this process.
    const QString probe = folder + "/.write-probe";
    const int fd = ::open(QFile::encodeName(probe).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    refusing = fd < 0;
    if (fd >= 0)
    {
        ::close(fd);
        ::unlink(QFile::encodeName(probe).constData());
    }
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    // The flag goes first: an immutable folder refuses the chmod below.
    if (immutable)
        setImmutable(false);
    ::chmod(QFile::encodeName(folder).constData(), 0700);
}

bool ReadOnlyFolder::setImmutable(bool on) const
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The folder's other flags are read first and written back as they were; only the immutable
    // bit changes.
    int flags = 0;
    bool changed = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (changed)
    {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        changed = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return changed;
}

bool damageDatabasePages(const QString& path)
{
    QFile file(path);
    constexpr qint64 pageSize = 4096;
    if (!file.open(QIODevice::ReadWrite) || file.size() <= 8 * pageSize)
        return false;
    // Pages 4 and 5, counted from 0, are overwritten: bytes 16384 to 24575. The size check above
    // keeps them inside the file, so it doesn't grow.
    file.seek(4 * pageSize);
    return file.write(QByteArray(2 * pageSize, char(0x5A))) == 2 * pageSize;
}

std::vector<ShownToast> shownToasts(const QWidget& window)
{
    std::vector<ShownToast> shown;
    for (const TambrixToastWidget* toast : window.findChildren<TambrixToastWidget*>())
    {
        ShownToast entry { {}, toast->imageAsset() };
        for (const StyledText* text : toast->findChildren<StyledText*>())
            entry.texts << text->text();
        // A description the user can select and copy is a label of its own.
        if (const auto* selectable = toast->findChild<QLabel*>(QStringLiteral("toastDescription")))
            entry.texts << selectable->text();
        shown.push_back(std::move(entry));
    }
    return shown;
}

} // namespace tambrix::test
