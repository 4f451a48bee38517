/*
 * Draws the onboarding, hardware, icon and progress pictures from vector shapes and saves them
 * under the output root. writeAll lists each file with its pixel size and drawing function; write
 * makes the image, lets the function draw on it and saves it in the format its extension asks for.
 * Small helpers such as stick, laptop and electronicKit draw single objects, and the scene
 * functions layer them from back to front over a backdrop or a transparent ground. Helpers share
 * one painter, and several leave their pen and brush behind, so the order of calls matters.
 */
#include "OnboardingPicturePainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace {

const QColor pageGrey(0xFFEFEFEF);
const QColor ink(0xFF464646);
const QColor steel(0xFF8A8F96);
const QColor red(0xFFFF1644);
// The same blue is written out as 0, 127, 213 in connectedSensor and pairingPicture and as
// 0xFF007FD5 for the left progress bars, so a new shade has to be changed there as well.
const QColor blue(0xFF007FD5);
const QColor padBlack(0xFF2A2C30);

// Every picture is drawn in a 1500 × 908 frame (the media area at twice its size) unless it says otherwise.
const QSize mediaPixels(1500, 908);

// Round caps reach half the pen's width beyond each end of a line, which counts when a stroke has
// to stop at an edge.
QPen roundPen(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Covers the whole picture with opaque colour, so it has to come before anything else in a scene.
void softBackdrop(QPainter& p, QSizeF s, QColor top, QColor bottom)
{
    QLinearGradient fill(0, 0, 0, s.height());
    fill.setColorAt(0, top);
    fill.setColorAt(1, bottom);
    p.fillRect(QRectF(QPointF(), s), fill);
}

// The gradient is round, so a circle of the wanted width is drawn and flattened about its centre.
// A 560 × 60 shadow is a circle of radius 280 squeezed to 60 / 560 of its height. The width must
// not be zero.
void floorShadow(QPainter& p, QPointF centre, qreal width, qreal height)
{
    QRadialGradient shade(centre, width / 2);
    shade.setColorAt(0, QColor(0, 0, 0, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.save();
    // Moving to the centre, scaling and moving back keeps the centre in place; scaling alone would
    // also pull the shadow towards the painter's origin.
    p.translate(centre);
    p.scale(1.0, height / width);
    p.translate(-centre);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, width / 2, width / 2);
    p.restore();
}

// Tapers from half the thickness at the tip to the full thickness at the butt, with a round bead
// on the tip: 18 thick gives 9, 18 and a bead 16.2 across. It leaves the painter without a pen,
// which stickPicture builds on.
void stick(QPainter& p, QPointF tip, QPointF butt, qreal thickness)
{
    QLinearGradient wood(tip, butt);
    wood.setColorAt(0, QColor(0xFFF3DDB3));
    wood.setColorAt(1, QColor(0xFFC99A5B));
    QPainterPath body;
    const QPointF along = butt - tip;
    const qreal length = std::hypot(along.x(), along.y());
    // The unit vector across the stick, used to step out to both sides. Tip and butt must differ,
    // since a zero length would be divided by here.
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
    // The rim's ellipse sits lower than the face, so it shows along the front as the pad's
    // thickness. For a radius of 82 about 14 units of it stay visible at the bottom.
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
    // The small raised bell is set slightly above the middle to suggest the same view from above
    // as the drum pads.
    p.drawEllipse(centre - QPointF(0, radius * 0.04), radius * 0.2, radius * 0.07);
}

// The light streak is a second line, 0.3 of the width and moved up and left by 0.2 of it. On a
// tube 14 wide it is 4.2 wide and shifted 2.8, so it stays on the tube.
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
    // Coordinates below are measured from the origin, between the rack's two uprights. The drawing
    // reaches from -310 at the left cymbal to 400 at the module's right edge, so it is not centred
    // on the origin.
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    floorShadow(p, QPointF(0, 250), 560, 60);
    // The rack is drawn before the cymbals, tower and pads so that they cover the tubes' ends and
    // crossings.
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
    // rackTube leaves its highlight pen set, so the module's shapes get a thin light outline, 2.4
    // units wide before scaling.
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
    // Drawn about the given centre: the base is 760 units wide and the screen 600, which is what
    // callers work from when they choose a scale or a point on the laptop's edge.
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
                // Moving the colours on by one in the second row keeps neighbours different: red,
                // blue, orange, green above blue, orange, green, red.
                QColor colour = padColours[(row + column) % 4];
                // One pad, the blue one in the top row, is fully opaque and stands out as if it
                // were being played; the others are see-through at 170.
                colour.setAlpha(row == 0 && column == 1 ? 255 : 170);
                p.setBrush(colour);
                // Steps of 122 and 150 leave gaps of 18 and 20. The last pad ends at x = 230 and y
                // = 110, inside the glass that ends at 280 and 140.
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
    // Two keys of a second row, in columns 5 and 8 of the 43-unit grid used above, are marked in
    // red.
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
    // Each ring is drawn three times, one picture width apart, so what is cut off at one side
    // appears at the other. At a width of 420 the ring at x = 380 with radius 60 runs 20 past the
    // right edge, and its copy at -40 shows those 20 at the left.
    for (const Ring& ring : rings)
        for (const qreal shift : { -s.width(), 0.0, s.width() })
        {
            p.setPen(QPen(QColor(255, 255, 255, 200), 10));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(ring.x + shift, ring.y), ring.radius, ring.radius);
            p.setPen(QPen(QColor(0, 0, 0, 14), 3));
            p.drawEllipse(QPointF(ring.x + shift, ring.y), ring.radius - 16, ring.radius - 16);
        }
    // The strokes repeat the same way, so they can be moved across an edge without breaking the
    // join.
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
    // The sticks use fixed pixel positions, unlike the kit and laptop, so they fit only the 1500 ×
    // 908 frame.
    stick(p, QPointF(1020, 760), QPointF(1330, 840), 18);
    stick(p, QPointF(1050, 800), QPointF(1380, 790), 18);
}

void headphones(QPainter& p, QSizeF s)
{
    // Wired headphones plugged into the computer the kit plays on: a whole scene over the media area, so
    // the picture fills its place instead of standing in it as a box.
    softBackdrop(p, s, QColor(0xFFF4F6F9), QColor(0xFFE2E6EC));
    p.setRenderHint(QPainter::Antialiasing);
    laptop(p, QPointF(s.width() * 0.66, s.height() * 0.55), 0.62, false);
    const QPointF centre(s.width() * 0.3, s.height() * 0.46);
    // One factor for all measures of the headphones, so they can be resized about their centre
    // without touching the laptop.
    const qreal k = 0.72;
    floorShadow(p, centre + QPointF(0, 330 * k), 520 * k, 50 * k);
    // Band.
    const QRectF arc(centre.x() - 250 * k, centre.y() - 300 * k, 500 * k, 520 * k);
    p.setPen(roundPen(QColor(0xFF2B2D31), 46 * k));
    p.setBrush(Qt::NoBrush);
    // From 10 to 170 degrees, in sixteenths, covers the top of the oval and leaves it open below.
    // The red strip on top runs from 40 to 140 degrees.
    p.drawArc(arc, 10 * 16, 160 * 16);
    p.setPen(roundPen(red, 14 * k));
    p.drawArc(arc, 40 * 16, 100 * 16);
    // Cups.
    for (const int side : { -1, 1 })
    {
        const QPointF cup = centre + QPointF(side * 235 * k, 70 * k);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xFF3A3D42));
        p.drawRoundedRect(QRectF(cup.x() - 70 * k, cup.y() - 120 * k, 140 * k, 240 * k), 60 * k, 60 * k);
        p.setBrush(QColor(0xFF55595F));
        p.drawRoundedRect(QRectF(cup.x() - side * 30 * k - 45 * k, cup.y() - 100 * k, 90 * k, 200 * k), 40 * k, 40 * k);
    }
    // The cable runs from the left cup along the floor into the computer's side.
    const QPointF jack(s.width() * 0.66 - 372 * 0.62, s.height() * 0.55 + 182 * 0.62);
    QPainterPath cable;
    // The start is the lower end of the left cup, whose middle is 70 down and whose half height is
    // 120. The last control point is level with the jack, so the cable arrives flat.
    cable.moveTo(centre + QPointF(-235 * k, 190 * k));
    cable.cubicTo(centre + QPointF(-240 * k, 420 * k), jack + QPointF(-260, 160), jack + QPointF(-40, 0));
    p.setPen(roundPen(QColor(0xFF2B2D31), 9));
    p.setBrush(Qt::NoBrush);
    p.drawPath(cable);
    p.setPen(Qt::NoPen);
    p.setBrush(steel);
    // Drawn after the cable to cover its end.
    p.drawRoundedRect(QRectF(jack.x() - 44, jack.y() - 10, 48, 20), 6, 6);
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
    // The lane lines all aim at this point, which lies above the picture, so they never meet
    // within it.
    const QPointF vanish(s.width() * 0.55, -200);
    const qreal bottomLeft = s.width() * 0.05;
    const qreal bottomRight = s.width() * 1.05;
    const int lanes = 5;
    const QColor laneColours[] = { red, QColor(0xFFFFC400), blue, QColor(0xFFFF7F00), QColor(0xFF2FBF00) };
    // Maps a lane position and a depth to the picture. Depth 0 is the bottom edge and 1 the
    // vanishing point, with a straight blend between. At 1500 × 908, lane 0 starts at (75, 908)
    // and at depth 0.5 is at (450, 354). Fractions of a lane are allowed, and the notes use them.
    auto at = [&](qreal lane, qreal depth) {
        const qreal x = bottomLeft + (bottomRight - bottomLeft) * lane / lanes;
        return QPointF(x + (vanish.x() - x) * depth, s.height() + (vanish.y() - s.height()) * depth);
    };
    for (int lane = 0; lane <= lanes; ++lane)
    {
        p.setPen(QPen(QColor(255, 255, 255, 60), 4));
        // Depth 0.8 comes to y = 21.6 in the media frame, so the lines stop just short of the top.
        p.drawLine(at(lane, 0), at(lane, 0.8));
    }
    for (int row = 1; row < 8; ++row)
    {
        p.setPen(QPen(QColor(255, 255, 255, 25), 3));
        const qreal depth = row * 0.1;
        p.drawLine(at(0, depth), at(lanes, depth));
    }
    // Pairs of lane and row. The lane also indexes laneColours, so it must stay below 5; the row
    // is turned into a depth in steps of 0.1, which puts each note on one of the cross lines.
    const int notes[][2] = { { 0, 1 }, { 2, 2 }, { 1, 3 }, { 3, 3 }, { 4, 4 }, { 2, 5 }, { 0, 6 }, { 3, 6 } };
    for (const auto& note : notes)
    {
        const qreal depth = note[1] * 0.1;
        // Starting at 0.12 and ending at 0.88 of the lane leaves a gap on both sides that narrows
        // with distance along with the lane.
        const QPointF left = at(note[0] + 0.12, depth);
        const QPointF right = at(note[0] + 0.88, depth);
        // Notes get flatter as they recede: 30.6 high in row 1 and 13.6 in row 6.
        const qreal height = 34 * (1 - depth);
        p.setPen(Qt::NoPen);
        p.setBrush(laneColours[note[0]]);
        p.drawRoundedRect(QRectF(left.x(), left.y() - height / 2, right.x() - left.x(), height), height / 2, height / 2);
    }
    // The hit line.
    p.setPen(QPen(QColor(255, 255, 255, 200), 8));
    // Depth 0.06 lies in front of the nearest note at 0.1, so no note has reached the line yet.
    p.drawLine(at(0, 0.06), at(lanes, 0.06));
}

void drumSet(QPainter& p, QPointF origin, qreal scale)
{
    p.save();
    p.translate(origin);
    p.scale(scale, scale);
    floorShadow(p, QPointF(0, 250), 700, 70);
    const QColor shell(0xFFB3122F);
    // Builds a cylinder from a rectangle and two ellipses. The rectangle stops half a head short
    // at both ends, where the ellipses are widest: a body 110 high with a head of 40 has straight
    // sides 70 high.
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
    // The stand is drawn before the plate, which covers its upper end.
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
    // Cymbals come first, then the bass drum, then the other drums, so that what is nearer the
    // viewer covers what is behind.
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
    // The light lies between backdrop and kit: it brightens the ground and leaves the drums' own
    // colours alone.
    p.fillRect(QRectF(QPointF(), s), light);
    drumSet(p, QPointF(s.width() / 2, s.height() * 0.56), 1.15);
    // Fixed positions for the media frame; the two sticks cross in front of the kit.
    stick(p, QPointF(560, 830), QPointF(880, 870), 16);
    stick(p, QPointF(620, 870), QPointF(940, 830), 16);
}

// The device cards' pictures, on a transparent ground.
void electronicKitCard(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The origin is left of the middle because the module reaches 400 units to the right: on a 240
    // card that is about 141 pixels, ending near 232.
    electronicKit(p, QPointF(s.width() * 0.38, s.height() * 0.45), s.width() / 680);
}

void noDeviceCard(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The laptop is 760 units wide, so dividing by 790 leaves a narrow margin, about 4.6 pixels a
    // side on a 240 card.
    laptop(p, QPointF(s.width() / 2, s.height() * 0.5), s.width() / 790, true);
}

// The motion sensor on its clip, its light glowing: shown in the middle of the connected discs.
void connectedSensor(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // One unit is a hundredth of the width, so the numbers below read as percentages. At 300
    // pixels it is 3 pixels.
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
    // Ends in the same blue with no opacity, so the glow fades into the casing without a dark
    // edge.
    glow.setColorAt(1, QColor(0, 127, 213, 0));
    p.setBrush(glow);
    p.drawEllipse(QPointF(50 * u, 38 * u), 14 * u, 14 * u);
    p.setBrush(QColor(0xFFE5E7EA));
    p.drawRoundedRect(QRectF(42 * u, 58 * u, 16 * u, 6 * u), 3 * u, 3 * u);
}


// The electronic-kit wizard's steps.

// A USB Type-B plug (square end) and, at the other end of the cable, a flat Type-A plug.
void usbPlug(QPainter& p, QPointF centre, qreal scale, bool typeB)
{
    // The plug points down: the housing spans -70 to 40 around the centre and the metal end
    // follows below it. Callers that need another direction turn the painter first.
    p.save();
    p.translate(centre);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF2F3237));
    p.drawRoundedRect(QRectF(-40, -70, 80, 110), 14, 14);
    p.setBrush(QColor(0xFFB9BEC5));
    if (typeB)
    {
        // The two cut lower corners tell the Type-B end from the plain rectangle of Type-A.
        QPainterPath head;
        head.moveTo(-26, 40);
        head.lineTo(-26, 70);
        head.lineTo(-16, 84);
        head.lineTo(16, 84);
        head.lineTo(26, 70);
        head.lineTo(26, 40);
        head.closeSubpath();
        p.drawPath(head);
    }
    else
        p.drawRect(QRectF(-30, 40, 60, 50));
    p.restore();
}

void cableCurve(QPainter& p, QPointF from, QPointF to, QPointF bend)
{
    // The curve is pulled towards the bend without touching it and passes halfway between it and
    // the middle of the straight line. In cablePicture the ends average 0.5 of the height and the
    // bend is at 1.1, so the cable dips to 0.8 and stays in view.
    QPainterPath cable(from);
    cable.quadTo(bend, to);
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(QColor(0xFF2F3237), 18));
    p.drawPath(cable);
}

// Apart from the corner radii and the port, everything is a share of the box, so the same module
// serves as the main subject and as a small one beside the laptop.
void drumModule(QPainter& p, QRectF box)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF303338));
    p.drawRoundedRect(box, 24, 24);
    p.setBrush(blue);
    p.drawRoundedRect(QRectF(box.left() + box.width() * 0.08, box.top() + box.height() * 0.14, box.width() * 0.45,
                          box.height() * 0.32), 8, 8);
    p.setBrush(red);
    p.drawEllipse(QPointF(box.right() - box.width() * 0.16, box.top() + box.height() * 0.3), box.height() * 0.1, box.height() * 0.1);
    for (int knob = 0; knob < 4; ++knob)
    {
        p.setBrush(steel);
        p.drawEllipse(QPointF(box.left() + box.width() * (0.15 + knob * 0.2), box.bottom() - box.height() * 0.25),
            box.height() * 0.08, box.height() * 0.08);
    }
    // The USB Type-B port on its side.
    p.setBrush(QColor(0xFF15171A));
    // The port straddles the box's right edge, 10 units inside and 2 outside, so cables are led to
    // that side.
    p.drawRect(QRectF(box.right() - 10, box.center().y() - 16, 12, 32));
}

void bluetoothMark(QPainter& p, QPointF centre, qreal size)
{
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(centre, size, size);
    QPainterPath rune;
    // The sign reaches 1.8 units up and down, which is 0.75 of the disc's radius, so it stays
    // within the disc.
    const qreal u = size / 2.4;
    // One unbroken line draws the whole sign: across, down to the foot, up the stem, out to the
    // right and back across.
    rune.moveTo(centre + QPointF(-u, -u * 0.9));
    rune.lineTo(centre + QPointF(u, u * 0.9));
    rune.lineTo(centre + QPointF(0, u * 1.8));
    rune.lineTo(centre + QPointF(0, -u * 1.8));
    rune.lineTo(centre + QPointF(u, -u * 0.9));
    rune.lineTo(centre + QPointF(-u, u * 0.9));
    p.setBrush(Qt::NoBrush);
    p.setPen(roundPen(Qt::white, size * 0.16));
    p.drawPath(rune);
}

void cablePicture(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF4F6F8), QColor(0xFFE2E6EB));
    cableCurve(p, QPointF(s.width() * 0.3, s.height() * 0.55), QPointF(s.width() * 0.7, s.height() * 0.45),
        QPointF(s.width() * 0.5, s.height() * 1.1));
    usbPlug(p, QPointF(s.width() * 0.3, s.height() * 0.42), 1.6, true);
    usbPlug(p, QPointF(s.width() * 0.7, s.height() * 0.32), 1.4, false);
}

void usbPicture(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF4F6F8), QColor(0xFFE2E6EB));
    drumModule(p, QRectF(s.width() * 0.18, s.height() * 0.3, s.width() * 0.42, s.height() * 0.4));
    // The cable comes before the plug so that the housing covers where it begins.
    cableCurve(p, QPointF(s.width() * 0.72, s.height() * 0.5), QPointF(s.width() * 0.95, s.height() * 0.9),
        QPointF(s.width() * 0.9, s.height() * 0.5));
    p.save();
    p.translate(s.width() * 0.68, s.height() * 0.5);
    // A quarter turn makes the downward plug point left, at the port on the module's right side.
    p.rotate(90);
    usbPlug(p, QPointF(0, 0), 1.2, true);
    p.restore();
}

void computerPicture(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF4F6F8), QColor(0xFFE2E6EB));
    laptop(p, QPointF(s.width() * 0.62, s.height() * 0.52), 1.1, false);
    drumModule(p, QRectF(s.width() * 0.08, s.height() * 0.58, s.width() * 0.24, s.height() * 0.24));
    // The start is the module's right edge, 0.08 + 0.24 = 0.32 of the width. The cable is drawn
    // last, so its other end lies over the laptop's base.
    cableCurve(p, QPointF(s.width() * 0.32, s.height() * 0.7), QPointF(s.width() * 0.42, s.height() * 0.72),
        QPointF(s.width() * 0.37, s.height() * 0.9));
}

void bluetoothPicture(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF1F5FA), QColor(0xFFDCE6F1));
    drumModule(p, QRectF(s.width() * 0.25, s.height() * 0.3, s.width() * 0.5, s.height() * 0.42));
    // Placed over the module's upper right corner as a badge, so it has to be drawn after the
    // module.
    bluetoothMark(p, QPointF(s.width() * 0.72, s.height() * 0.28), s.height() * 0.09);
}

void pairingPicture(QPainter& p, QSizeF s)
{
    softBackdrop(p, s, QColor(0xFFF1F5FA), QColor(0xFFDCE6F1));
    laptop(p, QPointF(s.width() * 0.64, s.height() * 0.54), 1.0, false);
    drumModule(p, QRectF(s.width() * 0.06, s.height() * 0.5, s.width() * 0.26, s.height() * 0.26));
    p.setBrush(Qt::NoBrush);
    for (int wave = 1; wave <= 3; ++wave)
    {
        // The waves weaken as they widen: opacity 155, 110 and 65 for radii of one, two and three
        // steps.
        p.setPen(roundPen(QColor(0, 127, 213, 200 - wave * 45), 8));
        const qreal r = wave * s.height() * 0.06;
        // From -45 to 45 degrees the arcs open to the right, from the module towards the laptop.
        p.drawArc(QRectF(QPointF(s.width() * 0.36, s.height() * 0.6) - QPointF(r, r), QSizeF(2 * r, 2 * r)), -45 * 16, 90 * 16);
    }
    bluetoothMark(p, QPointF(s.width() * 0.44, s.height() * 0.3), s.height() * 0.07);
}

void wizardKit(QPainter& p, QSizeF s)
{
    // The smaller of the two ratios keeps the kit's proportions whatever the picture's shape. The
    // hardware picture of 900 × 640 gives 1, and the media frame gives about 1.42 because its
    // height is the limit.
    electronicKit(p, QPointF(s.width() * 0.45, s.height() * 0.5), std::min(s.width() / 900, s.height() / 640));
}

// The guided hit test's top-down kit.

void topDownCircle(QPainter& p, QSizeF s)
{
    QRadialGradient floor(QPointF(s.width() / 2, s.height() / 2), s.width() / 2);
    floor.setColorAt(0, QColor(0xFFE9EDF1));
    floor.setColorAt(0.9, QColor(0xFFD9DEE4));
    floor.setColorAt(1, QColor(0x00D9DEE4));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(floor);
    p.drawEllipse(QRectF(QPointF(), s));
}

void topDownDrum(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(), s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFB3122F));
    // The discs are stacked from large to small, each leaving a ring of the one below: 5% of the
    // width for the shell and 4% for the hoop.
    p.drawEllipse(box);
    p.setBrush(steel);
    p.drawEllipse(box.adjusted(s.width() * 0.05, s.height() * 0.05, -s.width() * 0.05, -s.height() * 0.05));
    QRadialGradient head(box.center() - QPointF(s.width() * 0.1, s.height() * 0.1), s.width() * 0.5);
    head.setColorAt(0, QColor(0xFFFFFFFF));
    head.setColorAt(1, QColor(0xFFE6E1D6));
    p.setBrush(head);
    p.drawEllipse(box.adjusted(s.width() * 0.09, s.height() * 0.09, -s.width() * 0.09, -s.height() * 0.09));
    for (int lug = 0; lug < 8; ++lug)
    {
        const qreal a = lug * M_PI / 4;
        p.setBrush(QColor(0xFFDADDE1));
        // The shell's ring lies between 0.45 and 0.5 of the width, so lugs centred at 0.475 with a
        // radius of 0.025 fill it exactly. At 340 pixels that is 161.5 and 8.5. Only the width is
        // used, so the picture must be square.
        p.drawEllipse(box.center() + QPointF(std::cos(a), std::sin(a)) * s.width() * 0.475, s.width() * 0.025, s.width() * 0.025);
    }
}

void topDownCymbal(QPainter& p, QSizeF s, int grooves)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(), s);
    QRadialGradient bronze(box.center(), s.width() / 2);
    bronze.setColorAt(0, QColor(0xFFF5D889));
    bronze.setColorAt(0.15, QColor(0xFFC99A3B));
    bronze.setColorAt(0.2, QColor(0xFFE8C46A));
    bronze.setColorAt(1, QColor(0xFFB8862B));
    p.setPen(Qt::NoPen);
    p.setBrush(bronze);
    p.drawEllipse(box);
    p.setBrush(Qt::NoBrush);
    for (int groove = 1; groove <= grooves; ++groove)
    {
        p.setPen(QPen(QColor(120, 80, 20, 50), 2));
        // Dividing by one more than the count spaces the grooves evenly and keeps the last off the
        // centre. With 3 grooves at 380 pixels the insets are 47.5, 95 and 142.5.
        const qreal inset = s.width() * 0.5 * groove / (grooves + 1);
        p.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF5D6167));
    p.drawEllipse(box.center(), s.width() * 0.03, s.width() * 0.03);
}

void stickPicture(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    // The tip is set half a width below the top to leave room for its bead: at 48 pixels wide the
    // bead's radius is about 19.4 and its centre is at 24.
    stick(p, QPointF(s.width() / 2, s.width() * 0.5), QPointF(s.width() / 2, s.height()), s.width() * 0.9);
    // The sensor in the stick's end.
    p.setBrush(QColor(0xFF2F3237));
    // As wide as the stick's butt, 0.9 of the picture, so it looks like a sleeve around it. No
    // outline appears because stick has switched the pen off.
    p.drawRoundedRect(QRectF(s.width() * 0.05, s.height() * 0.82, s.width() * 0.9, s.height() * 0.16), 4, 4);
    p.setBrush(red);
    p.drawEllipse(QPointF(s.width() / 2, s.height() * 0.87), s.width() * 0.12, s.width() * 0.12);
}

// One stick's progress: eight segments, the first `filled` lit in the stick's colour.
void progressBar(QPainter& p, QSizeF s, int filled, const QColor& colour)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const qreal gap = s.width() * 0.03;
    // Eight segments and seven gaps fill the width exactly: at 240 pixels, 8 × 23.7 + 7 × 7.2. The
    // bar therefore needs no margin.
    const qreal segment = (s.width() - gap * 7) / 8;
    for (int index = 0; index < 8; ++index)
    {
        // A count of 0 lights nothing and 8 lights the whole bar.
        p.setBrush(index < filled ? colour : QColor(0xFFDADDE1));
        p.drawRoundedRect(QRectF(index * (segment + gap), 0, segment, s.height()), s.height() / 2, s.height() / 2);
    }
}

void midiSetupButton(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(), s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF55595F));
    p.drawEllipse(box.adjusted(4, 4, -4, -4));
    QRadialGradient face(box.center() - QPointF(s.width() * 0.12, s.height() * 0.12), s.width() * 0.55);
    face.setColorAt(0, QColor(0xFF4A4D52));
    face.setColorAt(1, padBlack);
    p.setBrush(face);
    // The face is inset by a share of the width and the rim by a fixed 4, so at 300 pixels 20
    // pixels of grey rim show.
    p.drawEllipse(box.adjusted(s.width() * 0.08, s.height() * 0.08, -s.width() * 0.08, -s.height() * 0.08));
}

void drumHit(QPainter& p, QSizeF s)
{
    p.setRenderHint(QPainter::Antialiasing);
    stick(p, QPointF(s.width() * 0.3, s.height() * 0.62), QPointF(s.width() * 0.95, s.height() * 0.05), s.width() * 0.1);
    p.setPen(roundPen(QColor(0xFFFF7F00), s.width() * 0.05));
    for (int ray = 0; ray < 5; ++ray)
    {
        // The angles run from 99 to about 257 degrees. With y pointing down, the rays fan out from
        // below through the left to above, away from the stick, which comes in from the upper
        // right.
        const qreal a = M_PI * (0.55 + ray * 0.22);
        const QPointF centre(s.width() * 0.28, s.height() * 0.66);
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * s.width() * 0.14,
            centre + QPointF(std::cos(a), std::sin(a)) * s.width() * 0.26);
    }
}

void roundIcon(QPainter& p, QSizeF s, const std::function<void(QPainter&, QRectF)>& glyph, const QColor& fill)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box(QPointF(), s);
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(box);
    // The glyph gets the middle half of the disc: on an 88-pixel button a square of 44. The pen is
    // off at this point, so each glyph sets its own.
    glyph(p, box.adjusted(s.width() * 0.25, s.height() * 0.25, -s.width() * 0.25, -s.height() * 0.25));
}

void pencil(QPainter& p, QRectF r)
{
    p.setPen(roundPen(Qt::white, r.width() * 0.16));
    // The long stroke is the pencil and the short level one at its lower end the line it writes.
    p.drawLine(r.bottomLeft() + QPointF(r.width() * 0.1, -r.height() * 0.1), r.topRight() + QPointF(-r.width() * 0.1, r.height() * 0.1));
    p.drawLine(r.bottomLeft() + QPointF(r.width() * 0.1, -r.height() * 0.1), r.bottomLeft() + QPointF(r.width() * 0.35, -r.height() * 0.1));
}

void cross(QPainter& p, QRectF r)
{
    p.setPen(roundPen(Qt::white, r.width() * 0.16));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void undoArrow(QPainter& p, QRectF r)
{
    p.setPen(roundPen(Qt::white, r.width() * 0.16));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.4);
    arc.cubicTo(r.left() + r.width() * 0.5, r.top(), r.right() + r.width() * 0.2, r.top() + r.height() * 0.5,
        r.left() + r.width() * 0.6, r.bottom());
    p.drawPath(arc);
    // The arrowhead is two short strokes from the curve's starting point, so the arrow points to
    // the upper left, against the direction the path is drawn in.
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.4), QPointF(r.left() + r.width() * 0.1, r.top()));
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.4), QPointF(r.left() + r.width() * 0.5, r.top() + r.height() * 0.45));
}

} // namespace

OnboardingPicturePainter::OnboardingPicturePainter(QString outputRoot) : root(std::move(outputRoot)) {}

// The extension, in lower case, decides the format, and anything other than JPEG or WebP is saved
// as PNG. The function draws at one unit a pixel and receives the size in pixels.
void OnboardingPicturePainter::write(const QString& path, QSize pixels, const Draw& draw) const
{
    const bool jpeg = path.endsWith(".jpeg") || path.endsWith(".jpg");
    const bool webp = path.endsWith(".webp");
    // JPEG has no transparency, so those pictures start on opaque white; the others start clear
    // and keep whatever the function leaves unpainted.
    QImage image(pixels, jpeg ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(jpeg ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    draw(painter, QSizeF(pixels));
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString file = root + "/" + path;
    QDir().mkpath(QFileInfo(file).path());
    // The last argument is the quality, with -1 for the format's default. WebP comes from a Qt
    // image plugin; without it the save fails and the run stops here.
    if (!image.save(file, jpeg ? "JPEG" : webp ? "WEBP" : "PNG", jpeg ? 88 : webp ? 90 : -1))
        throw std::runtime_error("cannot write " + file.toStdString());
}

// Each call stands alone, so the order is free, but an exception ends the list and leaves the
// later files unwritten. Paths are relative to the output root.
void OnboardingPicturePainter::writeAll() const
{
    const QString folder = "assets/images/onboarding/";
    write(folder + "onboarding-background.png", QSize(420, 800), background);
    write(folder + "onboarding-select-device-desktop.png", mediaPixels, selectDevice);
    write(folder + "onboarding-headphones.png", mediaPixels, headphones);
    write(folder + "onboarding-finger-drumming-desktop.png", mediaPixels, fingerDrumming);
    write(folder + "onboarding-getting-started.png", mediaPixels, gettingStarted);
    write(folder + "onboarding-absolute-beginners.jpeg", mediaPixels, absoluteBeginners);
    write(folder + "electronic-drum-onboarding.png", QSize(240, 240), electronicKitCard);
    write(folder + "no-device-onboarding.png", QSize(240, 240), noDeviceCard);
    write("assets/images/connection/connected-korvanta-big.png", QSize(300, 300), connectedSensor);

    write(folder + "onboarding-cable-desktop.jpg", mediaPixels, cablePicture);
    write(folder + "onboarding-usb-desktop.jpg", mediaPixels, usbPicture);
    write(folder + "onboarding-macbook.jpg", mediaPixels, computerPicture);
    write(folder + "onboarding-bluetooth-desktop.jpg", mediaPixels, bluetoothPicture);
    write(folder + "onboarding-bluetooth-pairing-desktop.jpg", mediaPixels, pairingPicture);
    // The same drawing serves two sizes with different proportions, which is why wizardKit works
    // out its own scale.
    write(folder + "onboarding-electronic-kit.png", mediaPixels, wizardKit);
    write("assets/images/hardware/electronic-kit.png", QSize(900, 640), wizardKit);
    write("assets/images/hardware/midi-setup-button.png", QSize(300, 300), midiSetupButton);
    write("assets/images/hardware/setup-drum-hit.png", QSize(160, 160), drumHit);
    const auto icon = [](std::function<void(QPainter&, QRectF)> glyph, QColor fill) {
        // The glyph and colour are captured by copy because the returned function outlives this
        // call's parameters.
        return [glyph, fill](QPainter& p, QSizeF s) { roundIcon(p, s, glyph, fill); };
    };
    write("assets/images/general/edit-button.png", QSize(88, 88), icon(pencil, blue));
    write("assets/images/general/cancel-button.png", QSize(88, 88), icon(cross, ink));
    write("assets/images/general/clear-text-button.png", QSize(60, 60), icon(cross, QColor(0xFFB0B4BA)));
    write("assets/images/connection/edit.png", QSize(42, 42), icon(pencil, ink));
    write("assets/images/connection/undo.png", QSize(42, 42), icon(undoArrow, ink));

    write(folder + "background-circle.webp", QSize(944, 944), topDownCircle);
    write(folder + "onboarding-snare.png", QSize(340, 340), topDownDrum);
    write(folder + "onboarding-hihat.png", QSize(380, 380), [](QPainter& p, QSizeF s) { topDownCymbal(p, s, 3); });
    write(folder + "onboarding-ride.png", QSize(500, 500), [](QPainter& p, QSizeF s) { topDownCymbal(p, s, 6); });
    write(folder + "onboarding-crash.png", QSize(400, 400), [](QPainter& p, QSizeF s) { topDownCymbal(p, s, 4); });
    write(folder + "korvanta-stick.png", QSize(48, 520), stickPicture);
    // Nine pictures a side, from 0 to 8 lit segments, with the count in the file name. The left
    // stick's bars are blue and the right one's green.
    for (int filled = 0; filled <= 8; ++filled)
    {
        write(QStringLiteral("assets/images/progress/progress-bar-left-%1.png").arg(filled), QSize(240, 24),
            [filled](QPainter& p, QSizeF s) { progressBar(p, s, filled, QColor(0xFF007FD5)); });
        write(QStringLiteral("assets/images/progress/progress-bar-right-%1.png").arg(filled), QSize(240, 24),
            [filled](QPainter& p, QSizeF s) { progressBar(p, s, filled, QColor(0xFF2F8400)); });
    }
}
