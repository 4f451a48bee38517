#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A "VmRSS:"-like line of a process's status (/proc/<id>/status, or "self"), in megabytes; -1 when it
// cannot be read.
inline double processStatusMegabytes(const QString& process, const QByteArray& field)
{
    QFile status(QString("/proc/%1/status").arg(process));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).simplified().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}
