// Writes the first-run pages' clips below the given folder, encoding each with ffmpeg, and the resource list
// of the ones the application embeds.
#include "ClipPainter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTextStream>

#include <cstdio>

namespace {

// Pipes the raw frames into ffmpeg's standard input and returns true only if it started, took
// every frame and exited normally with code 0.
bool encode(const QString& ffmpeg, const ClipPainter::Clip& clip, const QString& output)
{
    // ffmpeg does not create missing folders, so the output's folder has to exist first.
    QDir().mkpath(QFileInfo(output).path());
    QProcess encoder;
    encoder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Raw video carries no header: the pixel format, size and rate given here are all ffmpeg knows
    // about the input. The yuv420p output needs an even width and height, which 480 by 290
    // satisfies.
    encoder.start(ffmpeg,
        { "-loglevel", "error", "-y", "-f", "rawvideo", "-pix_fmt", "bgra", "-s",
            QString("%1x%2").arg(ClipPainter::width).arg(ClipPainter::height), "-r",
            QString::number(ClipPainter::framesPerSecond), "-i", "-", "-an", "-c:v", "libx264", "-preset", "veryfast",
            "-pix_fmt", "yuv420p", "-movflags", "+faststart", "-fflags", "+bitexact", "-flags:v", "+bitexact", output });
    if (!encoder.waitForStarted())
        return false;
    for (int index = 0; index < ClipPainter::frameCount; ++index)
    {
        const QImage frame = ClipPainter::frame(clip, index);
        // One frame is 480 * 290 * 4 = 556800 bytes, with no padding between rows; ffmpeg cuts the
        // stream into frames by that count alone.
        encoder.write(reinterpret_cast<const char*>(frame.constBits()), frame.sizeInBytes());
        // Waits without a time limit, so frames are passed on as they are drawn instead of piling
        // up in memory.
        if (!encoder.waitForBytesWritten(-1))
            return false;
    }
    // Closing the input tells ffmpeg the clip is complete. Without it the unlimited wait below
    // would never end.
    encoder.closeWriteChannel();
    return encoder.waitForFinished(-1) && encoder.exitStatus() == QProcess::NormalExit && encoder.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4)
    {
        std::fprintf(stderr, "usage: %s FFMPEG OUTPUT_FOLDER RESOURCE_LIST.qrc\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString ffmpeg = QString::fromLocal8Bit(argv[1]);
    const QString root = QString::fromLocal8Bit(argv[2]);
    QStringList embedded;
    for (const ClipPainter::Clip& clip : ClipPainter::clips())
    {
        // The first clip that fails stops the run before the list is opened.
        if (!encode(ffmpeg, clip, root + "/" + clip.file))
        {
            std::fprintf(stderr, "onboarding clips: cannot encode %s\n", qPrintable(clip.file));
            return 1;
        }
        // The clip under "downloads/" is encoded but left out of the application's resources.
        if (clip.file.startsWith("assets/"))
            embedded << clip.file;
    }
    QFile list(QString::fromLocal8Bit(argv[3]));
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&list);
    // Entries keep the order of clips(), so the list needs no sorting to stay the same between
    // runs.
    out << "<RCC>\n  <qresource prefix=\"/\">\n";
    for (const QString& path : embedded)
        out << "    <file>" << path << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return 0;
}
