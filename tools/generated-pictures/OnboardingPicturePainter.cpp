#include "OnboardingPicturePainter.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <stdexcept>

namespace {

const QColor pageGrey(0xFFEFEFEF);
const QColor ink(0xFF464646);
const QColor steel(0xFF8A8F96);
const QColor red(0xFFFF1644);
const QColor blue(0xFF007FD5);
const QColor padBlack(0xFF2A2C30);

// Every picture is drawn in a 1500 × 908 frame (the media area at twice its size) unless it says otherwise.
const QSize mediaPixels(1500, 908);

QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void softBackdrop(QPainter& p, QSizeF s, QColor top, QColor bottom)
{
    QLinearGradient fill(0, 0, 0, s.height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(QRectF(QPointF(), s), fill);
}

void floorShadow(QPainter& p, QPointF centre, qreal width, qreal height)
{
    QRadialGradient shade(centre, width / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    p.translate(centre);
    p.scale(1.0, height / width);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, width / 2, width / 2);
    p.restore();
}

void stick(QPainter& p, QPointF tip, QPointF butt, qreal thickness)
{
    QLinearGradient wood(tip, butt);
    wood.setColorAt(0, QColor(0xFFF3DDB3));
    wood.setColorAt(1, QColor(0xFFC99A5B));
    QPainterPath body;
    const QPointF along = butt - tip;
    const qreal length = std::hypot(along.x(), along.y());
    const QPointF normal(-along.y() / length, along.x() / length);
    body.moveTo(tip + normal * thickness * 0.25);
    body.lineTo(butt + normal * thickness * 0.5);
    body.lineTo(butt - normal * thickness * 0.5);
    body.lineTo(tip - normal * thickness * 0.25);
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.fillPath(body, wood);
    p.setBrush(QColor(0xFFF7E7C6));
    p.drawEllipse(tip, thickness * 0.45, thickness * 0.45);
}

// A round electronic pad seen slightly from above: a dark rubber face in a grey rim.
void pad(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF55595F));
    p.drawEllipse(centre + QPointF(0, radius * 0.12), radius, radius * 0.55);
    QRadialGradient face(centre - QPointF(radius * 0.3, radius * 0.2), radius * 1.2);
    face.setColorAt(0, QColor(0xFF4A4D52));
    face.setColorAt(1, padBlack);
    p.setBrush(face);
    p.drawEllipse(centre, radius * 0.92, radius * 0.5);
}

void cymbalPad(QPainter& p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(padBlack);
    p.drawEllipse(centre, radius, radius * 0.28);
    p.setBrush(QColor(0xFF5D6167));
    p.drawEllipse(centre - QPointF(0, radius * 0.04), radius * 0.2, radius * 0.07);
}

void rackTube(QPainter& p, QPointF from, QPointF to, qreal width)
{
    p.setPen(roundPen(steel, width));
    p.drawLine(from, to);
    p.setPen(roundPen(QColor(255, 255, 255, 90), width * 0.3));
    p.drawLine(from - QPointF(width * 0.2, width * 0.2), to - QPointF(width * 0.2, width * 0.2));
}

// An electronic kit on its rack: three pads, two cymbal pads, a kick tower and the module.
void electronicKit(QPainter& p, QPointF origin, qreal scale)
{
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    floorShadow(p, QPointF(0, 250), 560, 60);
    rackTube(p, QPointF(-220, 240), QPointF(-220, 40), 14);
    rackTube(p, QPointF(220, 240), QPointF(220, 40), 14);
    rackTube(p, QPointF(-240, 60), QPointF(240, 60), 14);
    rackTube(p, QPointF(-200, -40), QPointF(-200, -140), 8);
    rackTube(p, QPointF(200, -40), QPointF(200, -170), 8);
    cymbalPad(p, QPointF(-200, -150), 110);
    cymbalPad(p, QPointF(205, -178), 120);
    // Kick tower.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF34373C));
    p.drawRoundedRect(QRectF(-45, 90, 90, 150), 16, 16);
    p.setBrush(QColor(0xFF4A4D52));
    p.drawEllipse(QPointF(0, 150), 34, 34);
    pad(p, QPointF(-130, 30), 82);
    pad(p, QPointF(-60, -40), 66);
    pad(p, QPointF(70, -40), 66);
    pad(p, QPointF(140, 40), 88);
    // The module with its lit display.
    rackTube(p, QPointF(240, 60), QPointF(300, 10), 8);
    p.setBrush(QColor(0xFF303338));
    p.drawRoundedRect(QRectF(280, -40, 120, 80), 10, 10);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(292, -30, 60, 26), 4, 4);
    p.setBrush(red);
    p.drawEllipse(QPointF(374, -17), 8, 8);
    for (int knob = 0; knob < 3; ++knob)
    {
        p.setBrush(QColor(0xFF8A8F96));
        p.drawEllipse(QPointF(302 + knob * 30, 20), 7, 7);
    }
    p.restore();
}

// A laptop seen from the front, its screen showing the finger pads.
void laptop(QPainter& p, QPointF centre, qreal scale, bool pads)
{
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    floorShadow(p, QPointF(0, 210), 760, 70);
    // Screen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF2B2D31));
    p.drawRoundedRect(QRectF(-300, -220, 600, 380), 22, 22);
    QLinearGradient glass(0, -200, 0, 140);
    glass.setColorAt(0, QColor(0xFF2F3A4A));
    glass.setColorAt(1, QColor(0xFF1B2029));
    p.setBrush(glass);
    p.drawRoundedRect(QRectF(-280, -200, 560, 340), 8, 8);
    if (pads)
    {
        const QColor padColours[] = { red, blue, QColor(0xFFFF7F00), QColor(0xFF2F8400) };
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 4; ++column)
            {
                QColor colour = padColours[(row + column) % 4];
                colour.setAlpha(row == 0 && column == 1 ? 255 : 170);
                p.setBrush(colour);
                p.drawRoundedRect(QRectF(-240 + column * 122, -170 + row * 150, 104, 130), 14, 14);
            }
    }
    // Base and keyboard.
    QPainterPath base;
    base.moveTo(-330, 160);
    base.lineTo(330, 160);
    base.lineTo(380, 205);
    base.lineTo(-380, 205);
    base.closeSubpath();
    p.setBrush(QColor(0xFFC7CBD1));
    p.drawPath(base);
    p.setBrush(QColor(0xFF9EA3AA));
    p.drawRoundedRect(QRectF(-380, 203, 760, 14), 7, 7);
    p.setBrush(QColor(0xFF8D9299));
    for (int key = 0; key < 14; ++key)
        p.drawRoundedRect(QRectF(-300 + key * 43, 170, 36, 10), 3, 3);
    p.setBrush(red);
    p.drawRoundedRect(QRectF(-300 + 5 * 43, 184, 36, 10), 3, 3);
    p.drawRoundedRect(QRectF(-300 + 8 * 43, 184, 36, 10), 3, 3);
    p.restore();
}

void background(QPainter& p, QSizeF s)
{
    // Seamless across its width, since the page repeats it side by side.
    p.fillRect(QRectF(QPointF(), s), pageGrey);
    p.setRenderHint(QPainter::Antialiasing);
    struct Ring
    {
        qreal x, y, radius;
    };
    const Ring rings[] = { { 60, 120, 70 }, { 300, 260, 110 }, { 150, 520, 90 }, { 380, 690, 60 }, { 20, 780, 40 } };
    for (const Ring& ring : rings)
        for (const qreal shift : { -s.width(), 0.0, s.width() })
        {
            p.setPen(QPen(QColor(255, 255, 255, 200), 10));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(ring.x + shift, ring.y), ring.radius, ring.radius);
            p.setPen(QPen(QColor(0, 0, 0, 14), 3));
            p.drawEllipse(QPointF(ring.x + shift, ring.y), ring.radius - 16, ring.radius - 16);
        }
    for (const qreal shift : { -s.width(), 0.0, s.width() })
    {
        p.setPen(roundPen(QColor(0, 0, 0, 12), 12));
        p.drawLine(QPointF(200 + shift, 40), QPointF(330 + shift, 120));
        p.drawLine(QPointF(230 + shift, 420), QPointF(90 + shift, 360));
        p.drawLine(QPointF(260 + shift, 560), QPointF(390 + shift, 470));
    }
}

void selectDevice(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF4F6F9), QColor(0xFFE3E8EE));
    p.setRenderHint(QPainter::Antialiasing);
    electronicKit(p, QPointF(s.width() * 0.34, s.height() * 0.52), 1.05);
    laptop(p, QPointF(s.width() * 0.78, s.height() * 0.58), 0.55, true);
    stick(p, QPointF(1020, 760), QPointF(1330, 840), 18);
    stick(p, QPointF(1050, 800), QPointF(1380, 790), 18);
}

void headphones(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF4F6F9), QColor(0xFFE6E9EE));
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(s.width() / 2, s.height() * 0.5);
    floorShadow(p, centre + QPointF(0, 330), 520, 60);
    // Band.
    p.setPen(roundPen(QColor(0xFF2B2D31), 46));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(centre.x() - 250, centre.y() - 300, 500, 520), 10 * 16, 160 * 16);
    p.setPen(roundPen(red, 14));
    p.drawArc(QRectF(centre.x() - 250, centre.y() - 300, 500, 520), 40 * 16, 100 * 16);
    // Cups.
    for (const int side : { -1, 1 })
    {
        const QPointF cup = centre + QPointF(side * 235, 70);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF3A3D42));
        p.drawRoundedRect(QRectF(cup.x() - 70, cup.y() - 120, 140, 240), 60, 60);
        p.setBrush(QColor(0xFF55595F));
        p.drawRoundedRect(QRectF(cup.x() - side * 30 - 45, cup.y() - 100, 90, 200), 40, 40);
    }
    // The cable, wired as the advice asks.
    QPainterPath cable;
    cable.moveTo(centre + QPointF(-235, 190));
    cable.cubicTo(centre + QPointF(-230, 330), centre + QPointF(40, 260), centre + QPointF(120, 360));
    p.setPen(roundPen(QColor(0xFF2B2D31), 9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    p.drawRoundedRect(QRectF(centre.x() + 108, centre.y() + 350, 28, 60), 6, 6);
}

void fingerDrumming(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF6F4F2), QColor(0xFFE9E4DF));
    p.setRenderHint(QPainter::Antialiasing);
    laptop(p, QPointF(s.width() / 2, s.height() * 0.5), 1.05, true);
}

void gettingStarted(QPainter& p, QSizeF s)
{
    // A lane highway running into the distance with notes coming down it.
    softBackdrop(p, s, QColor(0xFF1C2230), QColor(0xFF2E3A52));
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF vanish(s.width() * 0.55, -200);
    const qreal bottomLeft = s.width() * 0.05;
    const qreal bottomRight = s.width() * 1.05;
    const int lanes = 5;
    const QColor laneColours[] = { red, QColor(0xFFFFC400), blue, QColor(0xFFFF7F00), QColor(0xFF2FBF00) };
    auto at = [&](qreal lane, qreal depth) {
        const qreal x = bottomLeft + (bottomRight - bottomLeft) * lane / lanes;
        return QPointF(x + (vanish.x() - x) * depth, s.height() + (vanish.y() - s.height()) * depth);
    };
    for (int lane = 0; lane <= lanes; ++lane)
    {
        p.setPen(QPen(QColor(255, 255, 255, 60), 4));
        p.drawLine(at(lane, 0), at(lane, 0.8));
    }
    for (int row = 1; row < 8; ++row)
    {
        p.setPen(QPen(QColor(255, 255, 255, 25), 3));
        const qreal depth = row * 0.1;
        p.drawLine(at(0, depth), at(lanes, depth));
    }
    const int notes[][2] = { { 0, 1 }, { 2, 2 }, { 1, 3 }, { 3, 3 }, { 4, 4 }, { 2, 5 }, { 0, 6 }, { 3, 6 } };
    for (const auto& note : notes)
    {
        const qreal depth = note[1] * 0.1;
        const QPointF left = at(note[0] + 0.12, depth);
        const QPointF right = at(note[0] + 0.88, depth);
        const qreal height = 34 * (1 - depth);
        p.setPen(Qt::NoPen);
        p.setBrush(laneColours[note[0]]);
        p.drawRoundedRect(QRectF(left.x(), left.y() - height / 2, right.x() - left.x(), height), height / 2, height / 2);
    }
    // The hit line.
    p.setPen(QPen(QColor(255, 255, 255, 200), 8));
    p.drawLine(at(0, 0.06), at(lanes, 0.06));
}

void drumSet(QPainter& p, QPointF origin, qreal scale)
{
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    floorShadow(p, QPointF(0, 250), 700, 70);
    const QColor shell(0xFFB3122F);
    auto drum = [&](QRectF body, qreal headHeight) {
        p.setPen(Qt::NoPen);
        QLinearGradient lacquer(body.left(), 0, body.right(), 0);
        lacquer.setColorAt(0, shell.darker(140));
        lacquer.setColorAt(0.4, shell.lighter(120));
        lacquer.setColorAt(1, shell.darker(160));
        p.setBrush(lacquer);
        p.drawRect(body.adjusted(0, headHeight / 2, 0, -headHeight / 2));
        p.drawEllipse(QRectF(body.left(), body.bottom() - headHeight, body.width(), headHeight));
        p.setBrush(QColor(0xFFF2EFE8));
        p.drawEllipse(QRectF(body.left(), body.top(), body.width(), headHeight));
        p.setPen(QPen(steel, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(body.left(), body.top(), body.width(), headHeight));
    };
    auto cymbal = [&](QPointF centre, qreal radius, QPointF standFoot) {
        p.setPen(roundPen(steel, 6));
        p.drawLine(centre, standFoot);
        QLinearGradient bronze(centre.x() - radius, 0, centre.x() + radius, 0);
        bronze.setColorAt(0, QColor(0xFFB8862B));
        bronze.setColorAt(0.5, QColor(0xFFF3CF6E));
        bronze.setColorAt(1, QColor(0xFFB07A22));
        p.setPen(Qt::NoPen);
        p.setBrush(bronze);
        p.drawEllipse(centre, radius, radius * 0.16);
    };
    cymbal(QPointF(-300, -170), 120, QPointF(-330, 250));
    cymbal(QPointF(300, -200), 135, QPointF(330, 250));
    cymbal(QPointF(-390, 10), 80, QPointF(-390, 250));
    // Bass drum faces the viewer.
    p.setPen(Qt::NoPen);
    p.setBrush(shell.darker(120));
    p.drawEllipse(QPointF(0, 100), 160, 160);
    p.setBrush(QColor(0xFFF2EFE8));
    p.drawEllipse(QPointF(0, 100), 138, 138);
    p.setBrush(shell);
    p.drawEllipse(QPointF(0, 100), 46, 46);
    drum(QRectF(-170, -120, 140, 110), 40);
    drum(QRectF(30, -120, 140, 110), 40);
    drum(QRectF(-300, 20, 150, 100), 44);
    drum(QRectF(170, 40, 190, 170), 56);
    p.restore();
}

void absoluteBeginners(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFFCEBD8), QColor(0xFFF2C9A0));
    p.setRenderHint(QPainter::Antialiasing);
    // A warm spotlight behind the kit.
    QRadialGradient light(QPointF(s.width() / 2, s.height() * 0.35), s.width() * 0.45);
    light.setColorAt(0, QColor(255, 255, 255, 150));
    light.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(QPointF(), s), light);
    drumSet(p, QPointF(s.width() / 2, s.height() * 0.56), 1.15);
    stick(p, QPointF(560, 830), QPointF(880, 870), 16);
    stick(p, QPointF(620, 870), QPointF(940, 830), 16);
}

// The device cards' pictures, on a transparent ground.
void electronicKitCard(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    electronicKit(p, QPointF(s.width() * 0.38, s.height() * 0.45), s.width() / 680);
}

void noDeviceCard(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    laptop(p, QPointF(s.width() / 2, s.height() * 0.5), s.width() / 790, true);
}

// The motion sensor on its clip, its light glowing: shown in the middle of the connected discs.
void connectedSensor(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal u = s.width() / 100;
    p.setPen(Qt::NoPen);
    QLinearGradient body(0, 15 * u, 0, 85 * u);
    body.setColorAt(0, QColor(0xFF3B3F45));
    body.setColorAt(1, QColor(0xFF1F2226));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(22 * u, 15 * u, 56 * u, 70 * u), 22 * u, 22 * u);
    p.setBrush(QColor(0xFF55595F));
    p.drawRoundedRect(QRectF(30 * u, 23 * u, 40 * u, 54 * u), 16 * u, 16 * u);
    QRadialGradient glow(QPointF(50 * u, 38 * u), 14 * u);
    glow.setColorAt(0, QColor(0xFF7FD0FF));
    glow.setColorAt(0.5, blue);
    glow.setColorAt(1, QColor(0, 127, 213, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(50 * u, 38 * u), 14 * u, 14 * u);
    p.setBrush(QColor(0xFFE5E7EA));
    p.drawRoundedRect(QRectF(42 * u, 58 * u, 16 * u, 6 * u), 3 * u, 3 * u);
}

} // namespace

OnboardingPicturePainter::OnboardingPicturePainter(QString outputRoot) : root(std::move(outputRoot)) {}

void OnboardingPicturePainter::write(const QString& path, QSize pixels, const Draw& draw) const
{
    const bool jpeg = path.endsWith(".jpeg");
    QImage image(pixels, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    draw(painter, QSizeF(pixels));
    painter.end();
    const QString file = root + "/" + path;
    QDir().mkpath(QFileInfo(file).path());
    if (!image.save(file, jpeg ? "JPEG" : "PNG", jpeg ? 88 : -1))
        throw std::runtime_error("cannot write " + file.toStdString());
}

void OnboardingPicturePainter::writeAll() const
{
    const QString folder = "assets/images/onboarding/";
    write(folder + "onboarding-background.png", QSize(420, 800), background);
    write(folder + "onboarding-select-device-desktop.png", mediaPixels, selectDevice);
    write(folder + "onboarding-headphones.png", QSize(908, 908), headphones);
    write(folder + "onboarding-finger-drumming-desktop.png", mediaPixels, fingerDrumming);
    write(folder + "onboarding-getting-started.png", mediaPixels, gettingStarted);
    write(folder + "onboarding-absolute-beginners.jpeg", mediaPixels, absoluteBeginners);
    write(folder + "electronic-drum-onboarding.png", QSize(240, 240), electronicKitCard);
    write(folder + "no-device-onboarding.png", QSize(240, 240), noDeviceCard);
    write("assets/images/connection/connected-korvanta-big.png", QSize(300, 300), connectedSensor);
}
