/*
 * Draws the radio and check marks in their on and off states, a row of five stars and an animated
 * drummer cartoon. The still pictures go through an IconPainter as draw callbacks, while the
 * cartoon is rendered frame by frame into images and saved as a GIF. That GIF is put together by
 * gifsicle when an environment variable names the program, and by GifWriter otherwise. A GIF that
 * cannot be written ends the run with a std::runtime_error.
 */
#include "RetentionPicturePainter.h"

#include "GifWriter.h"
#include "IconPainter.h"

#include <QDir>
#include <QFile>
#include <QPainterPath>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>

namespace {

const QColor blue(0, 127, 213);
const QColor rim(0xFF969696);

void radio(QPainter& p, QSizeF s, bool on)
{
    const qreal u = s.width() / 24.0;
    // The pen is centred on the circle's edge, so a 2u stroke covers radii 9u to 11u and stays
    // inside the 24u picture.
    p.setPen(QPen(on ? blue : rim, 2 * u));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(2 * u, 2 * u, 20 * u, 20 * u));
    if (!on)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QRectF(7 * u, 7 * u, 10 * u, 10 * u));
}

void check(QPainter& p, QSizeF s, bool on)
{
    const qreal u = s.width() / 24.0;
    const QRectF box(2 * u, 2 * u, 20 * u, 20 * u);
    p.setPen(on ? Qt::NoPen : QPen(rim, 2 * u));
    p.setBrush(on ? blue : QColor(Qt::white));
    p.drawRoundedRect(box, 4 * u, 4 * u);
    // The tick is white and would not show on the white box of the off state, so drawing ends
    // here.
    if (!on)
        return;
    p.setPen(QPen(Qt::white, 2.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF({ QPointF(7 * u, 12.5 * u), QPointF(10.5 * u, 16 * u), QPointF(17 * u, 8.5 * u) }));
}

QPainterPath star(QPointF centre, qreal outer, qreal inner)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i)
    {
        // Ten corners, 36 degrees apart, alternate between tips and notches. The start at -90
        // degrees points up because y grows downwards; i = 1 is then a notch at -54 degrees.
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? outer : inner;
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (i == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    path.closeSubpath();
    return path;
}

// Five stars across the picture; drawn black, the prompt tints them.
void stars(QPainter& p, QSizeF s)
{
    const qreal step = s.width() / 5.0;
    // The smaller of cell width and height limits the star: 230 × 37 gives cells 46 wide, a radius
    // of 18.5 and centres at x = 23, 69 and so on to 207.
    const qreal outer = std::min(step, s.height()) * 0.5;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < 5; ++i)
        p.drawPath(star(QPointF(step * (i + 0.5), s.height() / 2), outer, outer * 0.45));
}

// One frame of the cartoon: a round drummer swings a stick down onto a cymbal that wobbles and flashes.
QImage smashFrame(int frame, int count)
{
    const QSize size(480, 360);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the whole area is filled before painting.
    image.fill(QColor(0xFFF8F8F8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from 0 to just under 1, so the last frame leads into the first without repeating it.
    // The count must not be zero.
    const qreal t = qreal(frame) / count;
    const qreal swing = std::sin(t * 2 * M_PI);
    // With 12 frames this holds for frames 8 to 10, where the sine is about -0.87, -1 and -0.87.
    const bool hit = swing < -0.7;

    // Cymbal on its stand, tilting after the hit.
    const QPointF cymbal(330, 150);
    p.setPen(QPen(QColor(0xFF464646), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(cymbal, QPointF(330, 320));
    p.drawLine(QPointF(330, 320), QPointF(290, 345));
    p.drawLine(QPointF(330, 320), QPointF(370, 345));
    // Moving the origin to the cymbal makes it turn about its own centre. The restore is needed
    // because the shapes after it use picture coordinates.
    p.save();
    p.translate(cymbal);
    p.rotate(hit ? 14 : 4 * swing);
    p.setPen(QPen(QColor(0xFFB07A10), 3));
    p.setBrush(QColor(0xFFE8B43A));
    p.drawEllipse(QRectF(-90, -14, 180, 28));
    p.restore();
    if (hit)
    {
        p.setPen(QPen(QColor(0xFFFF7F00), 5, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 7; ++i)
        {
            // Seven rays from -162 to 162 degrees in steps of 54, starting at 110 across, outside
            // the cymbal's half width of 90.
            const qreal a = -M_PI * 0.9 + i * M_PI * 0.3;
            p.drawLine(cymbal + QPointF(110 * std::cos(a), 60 * std::sin(a)), cymbal + QPointF(145 * std::cos(a), 85 * std::sin(a)));
        }
    }

    // The drummer: body, head with a grin, the arm and stick swinging.
    const QPointF shoulder(165, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(110, 190, 110, 150), 40, 40);
    p.setBrush(QColor(0xFFF2C29B));
    p.drawEllipse(QPointF(165, 140), 55, 55);
    p.setBrush(QColor(0xFF464646));
    p.drawEllipse(QPointF(145, 130), 7, 9);
    p.drawEllipse(QPointF(185, 130), 7, 9);
    p.setPen(QPen(QColor(0xFF464646), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(140, 140, 50, 32), 200 * 16, 140 * 16);
    // In radians, from -1.1 to 0.7; negative angles lift the arm. The stick below keeps a fixed
    // 0.9 to the arm.
    const qreal angle = -0.2 + 0.9 * swing;
    const QPointF hand = shoulder + QPointF(95 * std::cos(angle), 95 * std::sin(angle));
    p.setPen(QPen(QColor(0xFFF2C29B), 20, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(shoulder, hand);
    p.setPen(QPen(QColor(0xFF8A5A2B), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand, hand + QPointF(110 * std::cos(angle - 0.9), 110 * std::sin(angle - 0.9)));
    // The return value is made before p is destroyed, so the painter has to release the image
    // here.
    p.end();
    return image;
}

void writeSmash(const QString& path)
{
    constexpr int count = 12;
    // Twelve frames of 80 ms make a loop of 960 ms.
    constexpr int delayMs = 80;
    std::vector<QImage> frames;
    for (int i = 0; i < count; ++i)
        frames.push_back(smashFrame(i, count));
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString gifsicle = qEnvironmentVariable("TAMBRIX_GIFSICLE");
    if (!gifsicle.isEmpty())
    {
        // gifsicle puts the single frames together and optimises the result.
        QTemporaryDir work;
        // gifsicle takes its delay in hundredths of a second, so 80 ms becomes 8. The integer
        // division drops any remainder, so keep delayMs a multiple of 10.
        QStringList arguments { "--loopcount=forever", "--optimize=3", "--colors=256", "--delay", QString::number(delayMs / 10) };
        for (int i = 0; i < count; ++i)
        {
            const QString framePath = work.filePath(QStringLiteral("frame-%1.gif").arg(i, 2, 10, QLatin1Char('0')));
            if (!GifWriter::write(framePath, { frames[size_t(i)] }, delayMs))
                throw std::runtime_error("cannot write a frame of the smash cartoon");
            // gifsicle joins its inputs in the order given, so the frames must be added in playing
            // order.
            arguments << framePath;
        }
        arguments << "-o" << path;
        QProcess process;
        process.start(gifsicle, arguments);
        // The wait returns false after 60 seconds or if the program did not start. The exit code
        // means something only after a normal exit, hence the order of the tests.
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return;
        // A failed run does not fall back to GifWriter. The temporary folder with the frames is
        // removed as the exception leaves this block.
        throw std::runtime_error("gifsicle failed: " + process.readAllStandardError().toStdString());
    }
    if (!GifWriter::write(path, frames, delayMs))
        throw std::runtime_error("cannot write the smash cartoon");
}

} // namespace

RetentionPicturePainter::RetentionPicturePainter(QString outputRoot) : root(std::move(outputRoot)) {}

void RetentionPicturePainter::writeAll() const
{
    const IconPainter icons(root);
    const QSizeF mark(24, 24);
    // The lambdas fix the on flag, since the writer passes only painter and size.
    icons.write("assets/images/account", "radio-button-on.png", mark, [](QPainter& p, QSizeF s) { radio(p, s, true); });
    icons.write("assets/images/account", "radio-button-off.png", mark, [](QPainter& p, QSizeF s) { radio(p, s, false); });
    icons.write("assets/images/account", "check-button-on.png", mark, [](QPainter& p, QSizeF s) { check(p, s, true); });
    icons.write("assets/images/account", "check-button-off.png", mark, [](QPainter& p, QSizeF s) { check(p, s, false); });
    icons.write("assets/images/general", "review-stars.png", QSizeF(230, 37), stars);
    // Comes last, so the icons have already been handed to the writer if the cartoon throws.
    writeSmash(root + "/assets/images/general/talvor-smash.gif");
}
