#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace tambrix::test {

// Where a test writes what it keeps for people to look at (screenshots, recordings): the folder that
// TAMBRIX_SCREENSHOT_DIR names, or else a temporary folder of the test's own process, gone at its end. Never
// the build or the source tree: two runs of one tree would clash there, and a read-only tree would fail them.
inline QString testOutputFolder()
{
    static const QString folder = [] {
        const QString named = qEnvironmentVariable("TAMBRIX_SCREENSHOT_DIR");
        if (named.isEmpty()) {
            static QTemporaryDir temporary(QDir::tempPath() + "/tambrix-test-output-XXXXXX");
            return temporary.path();
        }
        QDir().mkpath(named);
        return named;
    }();
    return folder;
}

// a file of that folder
inline QString testOutputPath(const QString& fileName)
{
    return QDir(testOutputFolder()).filePath(fileName);
}

} // namespace tambrix::test
