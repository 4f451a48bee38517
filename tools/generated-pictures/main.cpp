// Writes the application's generated pictures (icons, kit parts, kit pictures, animated sequences) below the
// given folder.
#include "ActivityIconPainter.h"
#include "AnimatedFramePainter.h"
#include "AudioSetupPicturePainter.h"
#include "DialogIconPainter.h"
#include "HardwarePicturePainter.h"
#include "IconPainter.h"
#include "KitPicturePainter.h"
#include "ConnectionPicturePainter.h"
#include "OnboardingPicturePainter.h"
#include "RetentionPicturePainter.h"
#include "ProfileIconPainter.h"
#include "ClassroomIconPainter.h"
#include "RunControlIconPainter.h"
#include "SummaryIconPainter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTextStream>
#include <QGuiApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER RESOURCE_LIST.qrc\n", argv[0]);
        return 2;
    }
    // Must be set before the application object exists, since Qt picks its platform plugin while
    // constructing it. With "offscreen" the tool runs on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    try
    {
        // Some painters share this object and others take the folder. Whichever they use, they
        // must finish before the folder is scanned below.
        const IconPainter icons(root);
        icons.writeAll();
        DialogIconPainter(icons).writeAll();
        ProfileIconPainter(icons).writeAll();
        ClassroomIconPainter(icons).writeAll();
        KitPicturePainter(root).writeAll();
        AnimatedFramePainter(root).writeAll();
        SummaryIconPainter(root).writeAll();
        ActivityIconPainter(root).writeAll();
        RunControlIconPainter(root).writeAll();
        OnboardingPicturePainter(root).writeAll();
        RetentionPicturePainter(root).writeAll();
        AudioSetupPicturePainter(root).writeAll();
        ConnectionPicturePainter(root).writeAll();
        HardwarePicturePainter(icons).writeAll();
    }
    catch (const std::exception& error)
    {
        // An exception from a painter ends the run before the list is opened, so a failed run
        // leaves any existing list untouched.
        std::fprintf(stderr, "asset painter: %s\n", error.what());
        return 1;
    }
    // The resource list of everything written, for the resource compiler.
    QFile list(QString::fromLocal8Bit(argv[2]));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&list);
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    // The list is read back from the folder, not reported by the painters, so matching files
    // already lying there are included too. A picture in another format needs its pattern added
    // here.
    QDirIterator files(root, { "*.png", "*.webp", "*.jpeg", "*.jpg", "*.gif" }, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext())
        paths << QDir(root).relativeFilePath(files.next());
    // The iterator promises no order; sorting gives the same list for the same files. Paths are
    // relative to the output folder, and the resource compiler resolves them against the .qrc
    // file's own folder.
    paths.sort();
    for (const QString& path : paths)
        out << "    <file>" << path << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
