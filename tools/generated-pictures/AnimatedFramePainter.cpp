#include "AnimatedFramePainter.h"

#include "AnimatedWebPWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <webp/demux.h>

#include <array>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double scale = 2.0;
const QPointF courseDrumCentre(187.5, 216);

double clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
double easeOutBack(double t)
{
    const double c = 1.70158;
    const double u = t - 1;
    return 1 + (c + 1) * u * u * u + c * u * u;
}

// A glint that travels once along the whole animation, so consecutive frames always differ.
void glint(QPainter& p, QPointF at, double radius, double t)
{
    const double alpha = std::sin(t * M_PI);
    QRadialGradient light(at, radius);
    light.setColorAt(0, QColor(255, 255, 255, int(220 * alpha)));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(light);
    p.drawEllipse(at, radius, radius);
    // Four rays of a sparkle that turn as it fades.
    p.save();
    p.translate(at);
    p.rotate(90 * t);
    p.setBrush(QColor(255, 255, 255, int(255 * alpha)));
    for (int i = 0; i < 4; ++i)
    {
        QPainterPath ray;
        ray.moveTo(0, -radius * 0.9);
        ray.lineTo(radius * 0.12, 0);
        ray.lineTo(0, radius * 0.9);
        ray.lineTo(-radius * 0.12, 0);
        ray.closeSubpath();
        p.drawPath(ray);
        p.rotate(90);
    }
    p.restore();
}

// A chrome tension rod with its red lug, lying along +x from its centre.
void rod(QPainter& p, double length, double lugColourShift)
{
    const double half = length / 2;
    QLinearGradient chrome(0, -9, 0, 9);
    chrome.setColorAt(0, QColor(0xFA, 0xFA, 0xFA));
    chrome.setColorAt(0.5, QColor(0x9E, 0x9E, 0x9E));
    chrome.setColorAt(1, QColor(0x5E, 0x5E, 0x5E));
    p.setPen(QPen(QColor(0x3C, 0x3C, 0x3C), 1.5));
    p.setBrush(chrome);
    p.drawRoundedRect(QRectF(-half, -5, length * 0.82, 10), 4, 4);
    p.drawRoundedRect(QRectF(-half - 6, -10, 14, 20), 3, 3);
    p.setBrush(QColor(0xC8, 0x3A, 0x12).lighter(100 + int(lugColourShift * 30)));
    p.drawRoundedRect(QRectF(half - 22, -12, 22, 24), 5, 5);
}

// A course tension rod drops into its place by the drum, turning as it is screwed in, then shines.
AnimatedFramePainter::Frame courseRod(QRectF box)
{
    return [box](QPainter& p, int frame, int frames) {
        const double t = double(frame) / (frames - 1);
        const double arrive = clamp01(t / 0.6);
        const QPointF centre(box.width() / 2, box.height() / 2);
        const QPointF toDrum = courseDrumCentre - (box.topLeft() + centre);
        const double angle = std::atan2(toDrum.y(), toDrum.x()) * 180.0 / M_PI;
        p.save();
        p.translate(centre);
        p.rotate(angle + (1 - arrive) * 180);
        const double size = 0.4 + 0.6 * easeOutBack(arrive);
        p.scale(size, size);
        p.setOpacity(clamp01(arrive * 3));
        rod(p, 76, 1 - arrive);
        p.restore();
        glint(p, centre + QPointF(std::cos(t * 2 * M_PI) * 8, std::sin(t * 2 * M_PI) * 8), 18, t);
    };
}

// A summary rod: upright, it falls from above into its cell, bounces once and sparkles.
AnimatedFramePainter::Frame highwayRod(int number)
{
    return [number](QPainter& p, int frame, int frames) {
        const double t = double(frame) / (frames - 1);
        const double fall = clamp01(t / 0.55);
        const double drop = (1 - easeOutBack(fall)) * 70;
        p.save();
        p.translate(33, 52 - drop);
        p.rotate(-90 + (number % 2 == 0 ? 8 : -8) * std::sin(t * M_PI));
        p.setOpacity(clamp01(fall * 4));
        rod(p, 80, 1 - fall);
        p.restore();
        glint(p, QPointF(33 + 10 * std::cos(t * 3 * M_PI), 30 + 6 * t), 16, t);
    };
}

// A drum key turns on its shaft (its width follows the turn), settles and catches the light.
AnimatedFramePainter::Frame drumKey(QColor light, QColor dark)
{
    return [light, dark](QPainter& p, int frame, int frames) {
        const double t = double(frame) / (frames - 1);
        const double turn = clamp01(t / 0.7);
        const double width = std::max(0.08, std::abs(std::cos((1 - turn) * 2 * M_PI)));
        p.save();
        p.translate(48, 76);
        p.scale(width * (0.6 + 0.4 * easeOutBack(turn)), 0.6 + 0.4 * easeOutBack(turn));
        p.translate(-48, -76);
        QLinearGradient metal(0, 0, 96, 0);
        metal.setColorAt(0, light);
        metal.setColorAt(1, dark);
        p.setPen(QPen(dark.darker(150), 2));
        p.setBrush(metal);
        QPainterPath key;
        key.setFillRule(Qt::WindingFill);
        key.addRoundedRect(QRectF(6, 6, 84, 40), 20, 20);
        key.addRect(QRectF(38, 40, 20, 80));
        key.addRoundedRect(QRectF(30, 112, 36, 34), 6, 6);
        p.drawPath(key.simplified());
        p.setPen(Qt::NoPen);
        p.setBrush(dark.darker(170));
        p.drawRect(QRectF(40, 122, 16, 16));
        p.restore();
        glint(p, QPointF(20 + 56 * t, 22), 14, t);
    };
}

// A stick raised over the drum comes down to strike near the box's lower middle and goes back up, once per
// cycle; `tipAt` is where it strikes, `pivot` where the hand holds it.
AnimatedFramePainter::Frame stick(QPointF pivot, QPointF tipAt)
{
    return [pivot, tipAt](QPainter& p, int frame, int frames) {
        const double t = double(frame) / frames;
        // Down quickly, up slowly: the stroke's lift from 0 (on the drum) to 1 (raised).
        const double lift = t < 0.25 ? 1 - t / 0.25 : (t - 0.25) / 0.75;
        const QLineF rest(pivot, tipAt);
        const double angle = rest.angle() + 38 * std::pow(lift, 0.8) * (tipAt.x() < pivot.x() ? -1 : 1);
        QLineF shaft = QLineF::fromPolar(rest.length(), angle).translated(pivot);
        const QPointF tip = shaft.p2();
        QPen wood(QColor(0xD9, 0xA8, 0x62), 5, Qt::SolidLine, Qt::RoundCap);
        p.setPen(QPen(QColor(0x7A, 0x52, 0x22), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(shaft);
        p.setPen(wood);
        p.drawLine(shaft);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xF4, 0xE2, 0xC2));
        p.drawEllipse(tip, 3.2, 3.2);
        // The strike's ring on the drum, strongest just after the stick lands.
        if (t >= 0.22 && t < 0.6)
        {
            const double ring = (t - 0.22) / 0.38;
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(QColor(255, 255, 255, int(200 * (1 - ring))), 1.5));
            p.drawEllipse(tipAt, 4 + 10 * ring, (4 + 10 * ring) * 0.45);
        }
    };
}

// A foot on a pedal: the toe presses down and comes back up over the cycle, the heel stays.
AnimatedFramePainter::Frame foot(QSizeF box)
{
    return [box](QPainter& p, int frame, int frames) {
        const double t = double(frame) / frames;
        const double press = t < 0.3 ? t / 0.3 : 1 - (t - 0.3) / 0.7;
        const QPointF heel(box.width() * 0.5, box.height() - 8);
        p.save();
        p.translate(heel);
        p.rotate(-28 + 18 * press);
        QPainterPath shoe;
        shoe.addRoundedRect(QRectF(-8, -box.height() * 0.72, 18, box.height() * 0.74), 8, 8);
        p.setPen(QPen(QColor(0x22, 0x22, 0x22), 1.5));
        p.setBrush(QColor(0x3A, 0x4A, 0x66));
        p.drawPath(shoe);
        p.setBrush(QColor(0xEE, 0xEE, 0xEE));
        p.drawRoundedRect(QRectF(-8, -box.height() * 0.72, 18, 9), 4, 4);
        p.restore();
        // The footboard under the toe.
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 3, Qt::SolidLine, Qt::RoundCap));
        const QLineF board = QLineF::fromPolar(box.height() * 0.7, 90 + 28 - 18 * press + 180).translated(heel);
        p.drawLine(QLineF(heel, QPointF(2 * heel.x() - board.p2().x(), board.p2().y() + 6)));
    };
}

QRectF stickBox(double x, double y, double w, double h) { return QRectF(x, y, w, h); }

} // namespace

AnimatedFramePainter::AnimatedFramePainter(QString outputRoot) : root(std::move(outputRoot)) {}

std::vector<AnimatedFramePainter::Sequence> AnimatedFramePainter::sequences()
{
    std::vector<Sequence> list;
    for (int n = 1; n <= 4; ++n)
        list.push_back({ QString("assets/images/highway/2.0x/tension-rod-%1.webp").arg(n), QSizeF(66, 104), 38, highwayRod(n) });
    const std::array<QRectF, 8> rods { QRectF(200, -2, 104, 140), QRectF(263, 113, 120, 84), QRectF(264, 234, 120, 84),
        QRectF(211, 298, 161, 113), QRectF(73, 293, 97, 113), QRectF(-6, 237, 113, 84), QRectF(-12, 105, 120, 90),
        QRectF(75, 9, 91, 127) };
    for (int n = 1; n <= 8; ++n)
        list.push_back({ QString("assets/images/courses/2.0x/tension-rod-%1.webp").arg(n), rods[size_t(n - 1)].size(), 35,
            courseRod(rods[size_t(n - 1)]) });
    list.push_back({ "assets/images/courses/2.0x/drum-key-bronze.webp", QSizeF(96, 152), 29,
        drumKey(QColor(0xE8, 0xA8, 0x70), QColor(0x9A, 0x5A, 0x2A)) });
    list.push_back({ "assets/images/courses/2.0x/drum-key-silver.webp", QSizeF(96, 152), 29,
        drumKey(QColor(0xF2, 0xF2, 0xF2), QColor(0x8E, 0x8E, 0x8E)) });
    list.push_back({ "assets/images/courses/2.0x/drum-key-gold.webp", QSizeF(96, 152), 29,
        drumKey(QColor(0xFF, 0xDE, 0x6A), QColor(0xC8, 0x90, 0x10)) });

    // The kit's stroke layers, each at its box over the 455 × 299 kit drawing: the stick strikes the drum under
    // the box's lower middle, held from the upper right (left for the hi-hat and the crash).
    struct Stroke
    {
        const char* file;
        QRectF box;
        bool foot;
        bool fromLeft;
    };
    const Stroke strokes[] = {
        { "hit-tom.webp", stickBox(168, 71, 44, 79), false, false },
        { "hit-tom-2.webp", stickBox(185, 75, 90, 77), false, false },
        { "hit-hihat.webp", stickBox(125, 75, 51, 73), false, true },
        { "hit-ride.webp", stickBox(233, 91, 90, 91), false, false },
        { "hit-snare.webp", stickBox(161, 106, 55, 92), false, false },
        { "hit-foot-kick.webp", stickBox(212, 182, 68, 73), true, false },
        { "hit-foot-hihat.webp", stickBox(118, 182, 54, 68), true, false },
        { "hit-floor-tom.webp", stickBox(204, 125, 116, 60), false, false },
        { "hit-crash.webp", stickBox(154, 45, 39, 86), false, true },
    };
    for (const Stroke& stroke : strokes)
    {
        const QSizeF size = stroke.box.size();
        Frame paint = stroke.foot
            ? foot(size)
            : stick(QPointF(stroke.fromLeft ? size.width() * 0.12 : size.width() * 0.88, size.height() * 0.1),
                  QPointF(size.width() * 0.5, size.height() * 0.86));
        list.push_back({ QString("assets/images/highway/2.0x/") + stroke.file, size, 35, std::move(paint) });
    }
    return list;
}

std::vector<QImage> AnimatedFramePainter::render(const Sequence& sequence)
{
    const QSize pixels = (sequence.size * scale).toSize();
    std::vector<QImage> frames;
    for (int i = 0; i < sequence.frames; ++i)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        sequence.paint(painter, i, sequence.frames);
        painter.end();
        frames.push_back(std::move(image));
    }
    return frames;
}

void AnimatedFramePainter::writeAll() const
{
    for (const Sequence& sequence : sequences())
    {
        const QByteArray bytes = AnimatedWebPWriter::encode(render(sequence), 1000 / 30);
        // The encoder folds a frame identical to the one before into it: check every frame survived.
        WebPData data { reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()) };
        WebPDemuxer* demuxer = WebPDemux(&data);
        const uint32_t count = demuxer != nullptr ? WebPDemuxGetI(demuxer, WEBP_FF_FRAME_COUNT) : 0;
        WebPDemuxDelete(demuxer);
        if (int(count) != sequence.frames)
            throw std::runtime_error(QString("%1 kept %2 of %3 frames").arg(sequence.path).arg(count).arg(sequence.frames).toStdString());

        const QString path = root + "/" + sequence.path;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write " + path.toStdString());
    }
}
