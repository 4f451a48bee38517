// Our own course pictures, drawn with QPainter at their logical size and written at 1x, 2x and 3x.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Paint = std::function<void(QPainter&)>;

// One picture of the list. paint draws in logical points from the top left corner, whatever the
// scale, because main scales the painter before the call. It may leave pen, brush, transform or
// composition mode changed, since each image gets a painter of its own.
struct Asset
{
    QString path; // below assets/images, with the file name
    QSizeF size;  // logical size in points
    Paint paint;
};

// Half of the 375 by 432 canvas of the big head and its shadow. The rods' boxes in assets() use
// the same coordinates, so moving this point also turns the rods.
const QPointF drumCentre(187.5, 216);

// Fills the ring between two circles. The path's default odd-even rule leaves the inner circle
// empty. The gradient is measured from the centre, so the light colour has to sit at inner /
// outer: for 126 in 152 that is about 0.83, right at the inner edge.
void hoop(QPainter& p, QPointF centre, double outer, double inner, QColor light, QColor dark)
{
    QRadialGradient shade(centre, outer);
    shade.setColorAt(inner / outer, light);
    shade.setColorAt(1.0, dark);
    QPainterPath ring;
    ring.addEllipse(centre, outer, outer);
    ring.addEllipse(centre, inner, inner);
    p.fillPath(ring, shade);
}

// The layers fit edge to edge: the outer hoop covers radii 152 to 126, the next one 126 to 118,
// and the skin is a disc of 118. A changed radius has to change in its neighbour too, or a gap or
// an overlap appears.
void drumHead(QPainter& p)
{
    hoop(p, drumCentre, 152, 126, QColor(0xFF, 0x9A, 0x2E), QColor(0xC8, 0x3A, 0x12));
    hoop(p, drumCentre, 126, 118, QColor(0xF0, 0xF0, 0xF0), QColor(0xA8, 0xA8, 0xA8));
    // The highlight lies up and to the left of the centre. The far edge of the skin is about 42 +
    // 118 = 160 points from it, beyond the gradient's 140, so the lower right keeps the last
    // colour.
    QRadialGradient skin(drumCentre - QPointF(30, 30), 140);
    skin.setColorAt(0, QColor(0xFB, 0xF9, 0xF3));
    skin.setColorAt(1, QColor(0xE4, 0xDF, 0xD2));
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    p.drawEllipse(drumCentre, 118, 118);
}

void drumHeadShadow(QPainter& p)
{
    QRadialGradient shadow(drumCentre + QPointF(0, 12), 172);
    // Nothing changes inside 0.75 of the radius, 129 points; the fade to transparent runs from
    // there to 172. With the shift of 12 down, the shadow reaches 32 points below the 152-point
    // hoop but only 8 above it.
    shadow.setColorAt(0.75, QColor(0, 0, 0, 170));
    shadow.setColorAt(1.0, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(drumCentre + QPointF(0, 12), 172, 172);
}

void drumHeadMask(QPainter& p)
{
    // The skin where the album art shows: the art's 182-point square sits at (96, 34) of the mask.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The centre is the middle of the art's square, 96 + 91 = 187 and 34 + 91 = 125, and the
    // radius is half its side. These numbers don't follow drumCentre.
    p.drawEllipse(QPointF(187, 125), 91, 91);
}

void lock(QPainter& p, QColor colour)
{
    p.setPen(QPen(colour, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so this is
    // the upper half of the ellipse. It ends at y = 16, where the two straight legs take over and
    // run down behind the body, which starts at 20.
    p.drawArc(QRectF(9, 3, 22, 26), 0, 180 * 16);
    p.drawLine(QPointF(9, 16), QPointF(9, 22));
    p.drawLine(QPointF(31, 16), QPointF(31, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 20, 36, 26), 5, 5);
    // Clear erases what it covers instead of painting, which makes the keyhole a real hole in
    // either colour. It must come last, as the mode stays set and would erase later shapes too.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawEllipse(QPointF(20, 31), 4, 4);
    p.drawRect(QRectF(18.5, 31, 3, 9));
}

void musicNote(QPainter& p, QColor colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each note head is tilted about its own centre. Without save and restore the second translate
    // and rotate would add to the first, and the stems would be tilted as well.
    p.save();
    p.translate(13, 31);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 8, 5.5);
    p.restore();
    p.save();
    p.translate(39, 27);
    p.rotate(-20);
    p.drawEllipse(QPointF(0, 0), 8, 5.5);
    p.restore();
    // The right note is the left one moved by 26 across and 4 up, heads and stems alike. The beam
    // follows the same slope, from the left stem's outer edge at 18.5 to the right stem's at 47.5.
    p.drawRect(QRectF(18.5, 5, 3, 26));
    p.drawRect(QRectF(44.5, 1, 3, 26));
    QPainterPath beam;
    beam.moveTo(18.5, 5);
    beam.lineTo(47.5, 1);
    beam.lineTo(47.5, 8);
    beam.lineTo(18.5, 12);
    beam.closeSubpath();
    p.drawPath(beam);
}

// A tension rod of the drum head: a chrome bolt in a lug, pointing at the drum's centre from its box.
Paint tensionRod(QRectF box)
{
    // The box is captured by value because the function runs long after tensionRod has returned.
    return [box](QPainter& p) {
        const QPointF centre = QPointF(box.width() / 2, box.height() / 2);
        // The picture's own origin is the box's corner, so the corner is added to compare with
        // drumCentre. For the first rod, at (200, -2) and 104 by 140, the middle is (252, 68) and
        // the way to the drum is (-64.5, 148), an angle of about 113.5 degrees. With y pointing
        // down, a positive angle turns clockwise.
        const QPointF toDrum = drumCentre - (box.topLeft() + centre);
        const double angle = std::atan2(toDrum.y(), toDrum.x()) * 180.0 / M_PI;
        p.translate(centre);
        p.rotate(angle);
        QLinearGradient chrome(0, -9, 0, 9);
        chrome.setColorAt(0, QColor(0xFA, 0xFA, 0xFA));
        chrome.setColorAt(0.5, QColor(0x9E, 0x9E, 0x9E));
        chrome.setColorAt(1, QColor(0x5E, 0x5E, 0x5E));
        p.setPen(QPen(QColor(0x3C, 0x3C, 0x3C), 1.5));
        p.setBrush(chrome);
        // After the rotation, positive x points at the drum. The shaft runs from -34 to 24, the
        // bolt's head sits at the outer end, and the coloured lug is drawn last to cover the inner
        // end of the shaft.
        p.drawRoundedRect(QRectF(-34, -5, 58, 10), 4, 4);
        p.drawRoundedRect(QRectF(-40, -10, 14, 20), 3, 3);
        p.setBrush(QColor(0xC8, 0x3A, 0x12));
        p.drawRoundedRect(QRectF(14, -12, 22, 24), 5, 5);
    };
}

Paint drumKey(QColor light, QColor dark)
{
    return [light, dark](QPainter& p) {
        QLinearGradient metal(0, 0, 96, 0);
        metal.setColorAt(0, light);
        metal.setColorAt(1, dark);
        p.setPen(QPen(dark.darker(150), 2));
        p.setBrush(metal);
        // The wing, the shaft and the square socket.
        QPainterPath key;
        // The three parts overlap, wing and shaft at y 40 to 46, shaft and socket at 112 to 120.
        // The default odd-even rule would leave holes there.
        key.setFillRule(Qt::WindingFill);
        key.addRoundedRect(QRectF(6, 6, 84, 40), 20, 20);
        key.addRect(QRectF(38, 40, 20, 80));
        key.addRoundedRect(QRectF(30, 112, 36, 34), 6, 6);
        // Merging the parts into one outline keeps the pen from drawing their edges inside the
        // key.
        p.drawPath(key.simplified());
        p.setPen(Qt::NoPen);
        p.setBrush(dark.darker(170));
        p.drawRect(QRectF(40, 122, 16, 16));
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawEllipse(QRectF(16, 14, 26, 12));
    };
}

void smallRod(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x69, 0x69, 0x69));
    p.drawRoundedRect(QRectF(2.5, 0, 3, 12), 1.5, 1.5);
    p.drawRoundedRect(QRectF(0.5, 10, 7, 6), 1.5, 1.5);
}

void smallDrumHead(QPainter& p)
{
    p.setPen(QPen(QColor(0x69, 0x69, 0x69), 2));
    p.setBrush(Qt::NoBrush);
    // The pen straddles the outline, one point to each side, so a box from 1 to 15 fills the
    // 16-point canvas without being cut. The other ringed icons are inset for the same reason.
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x69, 0x69, 0x69));
    p.drawEllipse(QRectF(5, 5, 6, 6));
}

// The header counters' icons: heavier, darker forms of the small rod and drum head.
void boldRod(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x46, 0x46, 0x46));
    p.drawRoundedRect(QRectF(3, 0, 4, 14), 2, 2);
    p.drawRoundedRect(QRectF(0.5, 12, 9, 8), 2, 2);
}

void boldDrumHead(QPainter& p)
{
    p.setPen(QPen(QColor(0x46, 0x46, 0x46), 2.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x46, 0x46, 0x46));
    p.drawEllipse(QRectF(6, 6, 8, 8));
}

// The chapter pop-up's information button: a blue ring with an "i".
void infoButton(QPainter& p)
{
    const QColor blue(0, 127, 213);
    p.setPen(QPen(blue, 1.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(1, 1, 18, 18));
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(10, 5.8), 1.4, 1.4);
    p.drawRoundedRect(QRectF(8.8, 8.5, 2.4, 7), 1, 1);
}

void smallKey(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x69, 0x69, 0x69));
    p.drawRoundedRect(QRectF(1, 0, 10, 5), 2.5, 2.5);
    p.drawRect(QRectF(4.5, 4, 3, 8));
    p.drawRoundedRect(QRectF(3, 11, 6, 5), 1, 1);
}

void highwayIcon(QPainter& p)
{
    p.setPen(QPen(QColor(0x46, 0x46, 0x46), 1.6, Qt::SolidLine, Qt::RoundCap));
    // The tops are 2 points apart and the bottoms 6, so the four lines run from x = 7, 9, 11, 13
    // to 1, 7, 13, 19 and seem to recede.
    for (int lane = 0; lane < 4; ++lane)
        p.drawLine(QPointF(7 + 2 * lane, 1), QPointF(1 + 6 * lane, 15));
    p.drawLine(QPointF(3, 11), QPointF(17, 11));
}

void sheetIcon(QPainter& p)
{
    p.setPen(QPen(QColor(0x46, 0x46, 0x46), 1.2));
    // The staff lines lie at y = 2, 5, 8, 11 and 14. The note heads are centred on two of them, at
    // 11 and 8, so they have to move with the spacing.
    for (int line = 0; line < 5; ++line)
        p.drawLine(QPointF(0, 2 + 3 * line), QPointF(20, 2 + 3 * line));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x46, 0x46, 0x46));
    p.drawEllipse(QRectF(5, 9, 5, 4));
    p.drawRect(QRectF(9, 1, 1.4, 10));
    p.drawEllipse(QRectF(12, 6, 5, 4));
    p.drawRect(QRectF(16, 0, 1.4, 8));
}

void appearanceIcon(QPainter& p)
{
    p.setPen(QPen(Qt::black, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(2, 1, 14, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // Starting at twelve o'clock and going anticlockwise for 180 degrees fills the left half.
    p.drawPie(QRectF(2, 1, 14, 14), 90 * 16, 180 * 16);
}

void playButton(QPainter& p, bool pause)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0x7F, 0x00));
    p.drawEllipse(QRectF(0, 0, 32, 32));
    p.setBrush(Qt::white);
    if (pause)
    {
        p.drawRoundedRect(QRectF(10, 9, 4, 14), 1, 1);
        p.drawRoundedRect(QRectF(18, 9, 4, 14), 1, 1);
        return;
    }
    QPainterPath triangle;
    triangle.moveTo(12, 8.5);
    triangle.lineTo(23.5, 16);
    triangle.lineTo(12, 23.5);
    triangle.closeSubpath();
    p.drawPath(triangle);
}

void markerPlayButton(QPainter& p)
{
    // Tinted by the tour: every opaque pixel takes the marker's colour.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    QPainterPath shape;
    shape.addEllipse(QRectF(0, 0, 25, 25));
    QPainterPath triangle;
    triangle.moveTo(9.5, 7);
    triangle.lineTo(18.5, 12.5);
    triangle.lineTo(9.5, 18);
    triangle.closeSubpath();
    // Cutting the triangle out leaves it transparent. A white one on top, as in playButton, would
    // be opaque and take the tint as well.
    p.drawPath(shape.subtracted(triangle));
}

// The size must be the one listed for the asset, as the points are worked out from it. The insets
// of 1 to 1.5 points leave room for half the pen's width. At 12 by 8 pointing up, the line goes
// (1, 6.5), (6, 1.5), (11, 6.5).
void chevron(QPainter& p, QColor colour, QSizeF size, bool pointsUp)
{
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const double w = size.width();
    const double h = size.height();
    if (pointsUp)
        p.drawPolyline(QPolygonF({ QPointF(1, h - 1.5), QPointF(w / 2, 1.5), QPointF(w - 1, h - 1.5) }));
    else
        p.drawPolyline(QPolygonF({ QPointF(1.5, 1), QPointF(w - 1.5, h / 2), QPointF(1.5, h - 1) }));
}

std::vector<Asset> assets()
{
    std::vector<Asset> list {
        { "courses/drum-head-big.png", { 375, 432 }, drumHead },
        { "courses/drum-head-big-shadow.png", { 375, 432 }, drumHeadShadow },
        { "courses/drum-head-mask.png", { 375, 432 }, drumHeadMask },
        { "courses/course-lock.png", { 40, 48 }, [](QPainter& p) { lock(p, Qt::white); } },
        { "courses/level-lock.png", { 40, 48 }, [](QPainter& p) { lock(p, QColor(0xAC, 0xAC, 0xAC)); } },
        { "courses/info-button.png", { 20, 20 }, infoButton },
        { "courses/tension-rod-bold.png", { 10, 20 }, boldRod },
        { "courses/drum-head-bold.png", { 20, 20 }, boldDrumHead },
        { "courses/music-note.png", { 54, 38 }, [](QPainter& p) { musicNote(p, Qt::white); } },
        { "courses/drum-key-bronze-static.png", { 96, 152 }, drumKey(QColor(0xE0, 0x9A, 0x5C), QColor(0x8C, 0x4E, 0x1E)) },
        { "courses/drum-key-silver-static.png", { 96, 152 }, drumKey(QColor(0xF2, 0xF2, 0xF2), QColor(0x8A, 0x8A, 0x8A)) },
        { "courses/drum-key-gold-static.png", { 96, 152 }, drumKey(QColor(0xFF, 0xE0, 0x6A), QColor(0xB8, 0x86, 0x0B)) },
        { "courses/tension-rod.png", { 8, 16 }, smallRod },
        { "courses/drum-head.png", { 16, 16 }, smallDrumHead },
        { "courses/drum-key.png", { 12, 16 }, smallKey },
        { "courses/course-highway.png", { 20, 16 }, highwayIcon },
        { "courses/course-sheet.png", { 20, 16 }, sheetIcon },
        { "courses/appearance-light.png", { 18, 16 }, appearanceIcon },
        { "courses/play-button.png", { 32, 32 }, [](QPainter& p) { playButton(p, false); } },
        { "courses/pause-button.png", { 32, 32 }, [](QPainter& p) { playButton(p, true); } },
        { "onboarding/onboarding-play-button.png", { 25, 25 }, markerPlayButton },
        { "highway/chevron.png", { 12, 8 }, [](QPainter& p) { chevron(p, Qt::white, { 12, 8 }, true); } },
        { "general/disclosure-icon.png", { 7, 12 }, [](QPainter& p) { chevron(p, QColor(0x46, 0x46, 0x46), { 7, 12 }, false); } },
    };
    // Boxes in the big drum head's coordinates, clockwise from the top right. Their order decides
    // the number in the file name. A box may stick out of the 375 by 432 area, since each rod
    // becomes a picture of its own.
    const QRectF rods[] = { { 200, -2, 104, 140 }, { 263, 113, 120, 84 }, { 264, 234, 120, 84 }, { 211, 298, 161, 113 },
        { 73, 293, 97, 113 }, { -6, 237, 113, 84 }, { -12, 105, 120, 90 }, { 75, 9, 91, 127 } };
    for (int i = 0; i < 8; ++i)
        list.push_back({ QString("courses/tension-rod-static-%1.png").arg(i + 1), rods[i].size(), tensionRod(rods[i]) });
    return list;
}

} // namespace

int main(int argc, char** argv)
{
    // Created before the argument check because Qt removes its own options, such as -platform,
    // from argc and argv.
    QGuiApplication app(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: tambrix-asset-painter ASSETS-IMAGES-FOLDER\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const Asset& asset : assets())
    {
        // Naming the pair in the first entry gives the list its element type; the plain braces
        // after it rely on that.
        for (const auto& [scale, folder] : { std::pair { 1, "" }, { 2, "2.0x/" }, { 3, "3.0x/" } })
        {
            // The scale's folder goes between the directory and the name:
            // "courses/play-button.png" at 2x becomes "courses/2.0x/play-button.png". At 1x the
            // folder is empty and the file stays directly in "courses".
            const int slash = int(asset.path.lastIndexOf('/'));
            const QString file = root + "/" + asset.path.left(slash + 1) + folder + asset.path.mid(slash + 1);
            QDir().mkpath(file.left(int(file.lastIndexOf('/'))));
            QImage image((asset.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds undefined pixels, so it has to be cleared before anything is
            // blended onto it.
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(scale, scale);
            asset.paint(painter);
            // Painting has to be finished before the image is saved. The format follows from the
            // .png suffix, and the first failed save stops the run, leaving earlier pictures in
            // place.
            painter.end();
            if (!image.save(file))
            {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
    }
    return 0;
}
