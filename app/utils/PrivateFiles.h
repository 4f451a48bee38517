#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The user's data (the cached profile, the e-mail in the database) is readable by the user alone: folders
// are made 0700 and files 0600 from the first start on, whatever the umask, and older ones are tightened.
namespace PrivateFiles {

// Creates the folder and its parents as needed; the folder itself ends 0700. False when it cannot be made.
inline bool makeFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    return ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
}

// Creates the folder and its parents as needed; every folder from `root` down to it ends 0700 (the folders
// between, too: a cache's subfolders are made on the way). False when it cannot be made.
inline bool makeFolderBelow(const QString& root, const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QString top = QDir::cleanPath(root);
    bool made = true;
    for (QString current = QDir::cleanPath(folder); current.startsWith(top); current = QFileInfo(current).path())
    {
        made = ::chmod(QFile::encodeName(current).constData(), 0700) == 0 && made;
        if (current == top)
            break;
    }
    return made;
}

// Makes a file that was written by other means (a committed save file) the user's alone.
inline void restrictFile(const QString& filePath)
{
    ::chmod(QFile::encodeName(filePath).constData(), 0600);
}

// Creates an empty file 0600 unless one exists, and makes an existing one 0600. Created with its final
// mode, so it is never readable by others, not even for a moment.
inline void makeFile(const QString& filePath)
{
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    ::fchmod(fd, 0600);
    ::close(fd);
}

} // namespace PrivateFiles
