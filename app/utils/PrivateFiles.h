#pragma once

#include <QDir>
#include <QFile>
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
