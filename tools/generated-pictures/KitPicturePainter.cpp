/*
 * Paints the drum kits as vector shapes and saves them as PNG files, part by part and as whole
 * kits. writeAll takes each library in turn; libraryParts joins rows of the built-in tables into
 * Part records, and both writers pass these to paintPart, which picks a shape by folder name.
 * Sizes must be settled in order: a nominal size, then shrinking to the room available, then the
 * stands, which are measured against what they hold. Shapes are drawn in unscaled units from the
 * part's own corner, and the writers scale the painter for denser screens. A missing table or a
 * failed save throws and ends the run.
 */
#include "KitPicturePainter.h"

#include "services/database/BuiltInRows.h"

#include <QConicalGradient>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

// Where stands end in the kit's 299-high area. A stand's height is this less its origin's y, so
// one placed at y = 180 is 112 high.
constexpr qreal floorY = 292;
// Where a part's origin x lands, mirrored, is this less the x.
constexpr qreal mirroredEdge = 451;

// Rows are lists of text that callers read by column position, so a change of column order in the
// built-in tables has to be followed in libraryParts. An unknown name throws instead of giving a
// kit without parts.
const std::vector<std::vector<const char*>>& table(const char* name)
{
    for (const BuiltInTable& t : BuiltInRows::tables())
        if (t.name == name)
            return t.rows;
    throw std::runtime_error(std::string("no built-in table ") + name);
}

// Matches anywhere in the folder name and respects case. "HiHat_Open" is dropped while plain
// "HiHat" stays, because none of the words is contained in it.
bool hidden(const QString& folder)
{
    for (const char* word : { "Rimshot", "HiHat_Pedal", "HiHat_Open", "HiHat_Semi_Open", "Ride_Bell", "Metronome" })
        if (folder.contains(QLatin1String(word)))
            return true;
    return false;
}

bool isStand(const QString& folder) { return folder.endsWith("_Stand") || folder == "TomHolder"; }

QSizeF partSize(const QString& folder)
{
    // Stands are tested first because the prefix tests below would also accept a name such as
    // "Crash_Stand". Their real size is worked out at the end of libraryParts.
    if (isStand(folder))
        return { 0, 0 };
    if (folder.startsWith("Kick"))
        return { 140, 140 };
    if (folder == "Snare")
        return { 68, 54 };
    if (folder == "Hi_Tom")
        return { 64, 56 };
    if (folder == "Low_Tom")
        return { 72, 62 };
    if (folder == "Hi_Floor_Tom")
        return { 76, 94 };
    if (folder == "Low_Floor_Tom")
        return { 84, 102 };
    if (folder == "HiHat")
        return { 92, 40 };
    if (folder == "Ride")
        return { 128, 40 };
    if (folder == "China")
        return { 112, 40 };
    if (folder.startsWith("Crash"))
        return { 112, 36 };
    // A folder without a case gets an empty size. Its image in writePart is then null, which
    // cannot be saved, so writeImage throws; a new kind of part needs a case here and in
    // paintPart.
    return { 0, 0 };
}

// What each stand holds up.
QString heldBy(const QString& stand)
{
    if (stand == "TomHolder")
        return "Kick";
    // "Snare_Stand" becomes "Snare". The result is compared exactly with folder names, so any
    // spelling of the hi-hat's case is brought to "HiHat" first.
    QString held = stand.left(stand.size() - int(strlen("_Stand")));
    return held.compare("Hihat", Qt::CaseInsensitive) == 0 ? QString("HiHat") : held;
}

QColor shellColour(const QString& library)
{
    if (library == "Jazz")
        return QColor(0xFF9A5B2E);
    if (library == "Metal")
        return QColor(0xFF2B2D33);
    if (library == "Groove")
        return QColor(0xFF2F6FB0);
    if (library == "Rock")
        return QColor(0xFFB3262E);
    return QColor(0xFF7A1F3D);
}

// The gradient lies between two points in the painter's coordinates, so callers pass the edges of
// the shape they fill; the bright band then falls just before its middle.
QLinearGradient chrome(QPointF from, QPointF to)
{
    QLinearGradient g(from, to);
    g.setColorAt(0, QColor(0xFF8A8F96));
    g.setColorAt(0.45, QColor(0xFFF2F4F7));
    g.setColorAt(0.6, QColor(0xFFB9BEC5));
    g.setColorAt(1, QColor(0xFF6D7279));
    return g;
}

void paintDrum(QPainter& p, QRectF box, const QColor& shell, bool floorTom)
{
    const qreal headHeight = box.width() * 0.36;
    // A floor tom keeps the lowest 18% of its box for the legs. At 76 × 94 the shell ends at about
    // 77 and the legs run on to 93.
    const qreal shellBottom = floorTom ? box.bottom() - box.height() * 0.18 : box.bottom();
    if (floorTom)
    {
        // The legs go first so that the shell, painted next, hides their upper ends.
        p.setPen(QPen(QBrush(chrome(box.topLeft(), box.topRight())), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(box.left() + box.width() * 0.14, shellBottom - headHeight), QPointF(box.left() + 3, box.bottom() - 1));
        p.drawLine(QPointF(box.right() - box.width() * 0.14, shellBottom - headHeight), QPointF(box.right() - 3, box.bottom() - 1));
    }
    QPainterPath body;
    body.moveTo(box.left(), box.top() + headHeight / 2);
    body.lineTo(box.left(), shellBottom - headHeight / 2);
    // Starting at the left and sweeping 180 degrees counter-clockwise follows the lower half of
    // the ellipse, which rounds the shell's bottom. The straight top edge left by closing the path
    // is covered by the head later.
    body.arcTo(QRectF(box.left(), shellBottom - headHeight, box.width(), headHeight), 180, 180);
    body.lineTo(box.right(), box.top() + headHeight / 2);
    body.closeSubpath();
    QLinearGradient wrap(box.topLeft(), box.topRight());
    wrap.setColorAt(0, shell.darker(190));
    wrap.setColorAt(0.35, shell.lighter(135));
    wrap.setColorAt(0.55, shell);
    wrap.setColorAt(1, shell.darker(220));
    p.setPen(Qt::NoPen);
    p.setBrush(wrap);
    p.drawPath(body);
    // Lugs on the shell.
    p.setBrush(chrome(box.topLeft(), box.topRight()));
    const qreal lugTop = box.top() + headHeight * 0.75;
    // The lugs take 55% of the free shell height but at least 6 units, so they stay visible on a
    // shallow drum. For the 68 × 54 snare that is about 12.9.
    const qreal lugHeight = std::max(6.0, (shellBottom - headHeight / 2 - lugTop) * 0.55);
    for (const qreal f : { 0.12, 0.38, 0.62, 0.88 })
        p.drawRoundedRect(QRectF(box.left() + box.width() * f - 2, lugTop, 4, lugHeight), 1.5, 1.5);
    // The bottom hoop.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(chrome(box.topLeft(), box.topRight())), 1.6));
    // drawArc counts in sixteenths of a degree. Only the lower half is drawn, as the upper half
    // would run across the front of the shell.
    p.drawArc(QRectF(box.left() + 0.8, shellBottom - headHeight, box.width() - 1.6, headHeight - 0.8), 180 * 16, 180 * 16);
    // The batter head and its hoop.
    const QRectF head(box.left(), box.top(), box.width(), headHeight);
    QRadialGradient skin(head.center() - QPointF(head.width() * 0.18, head.height() * 0.2), head.width() * 0.7);
    skin.setColorAt(0, QColor(0xFFFFFFFF));
    skin.setColorAt(0.7, QColor(0xFFEDEAE2));
    skin.setColorAt(1, QColor(0xFFCFCAC0));
    p.setPen(QPen(QBrush(chrome(head.topLeft(), head.topRight())), 2.4));
    p.setBrush(skin);
    // The inset is half the 2.4 pen, which keeps the hoop's stroke inside the box; the part's
    // image ends there and would cut it.
    p.drawEllipse(head.adjusted(1.2, 1.2, -1.2, -1.2));
}

void paintKick(QPainter& p, QRectF box, const QColor& shell)
{
    // The 8 units left below the hoop are for the spurs, which are drawn first so that the hoop
    // covers their inner ends.
    const QRectF face = box.adjusted(4, 0, -4, -8);
    // Spurs.
    p.setPen(QPen(QBrush(chrome(box.topLeft(), box.topRight())), 2.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(face.left() + 10, face.center().y() + 30), QPointF(box.left() + 1.5, box.bottom() - 1.5));
    p.drawLine(QPointF(face.right() - 10, face.center().y() + 30), QPointF(box.right() - 1.5, box.bottom() - 1.5));
    QRadialGradient hoop(face.center(), face.width() / 2);
    // The first stop sits where the head's edge falls: at the full 140 size the hoop's radius is
    // 66 and the head's 58, and 58 / 66 is about 0.88. The shading is thus spent on the visible
    // rim.
    hoop.setColorAt(0.88, shell.lighter(120));
    hoop.setColorAt(0.95, shell.darker(160));
    hoop.setColorAt(1, shell.darker(240));
    p.setPen(Qt::NoPen);
    p.setBrush(hoop);
    p.drawEllipse(face);
    const QRectF head = face.adjusted(8, 8, -8, -8);
    QRadialGradient skin(head.center() - QPointF(12, 14), head.width() * 0.75);
    skin.setColorAt(0, shell.lighter(175));
    skin.setColorAt(0.6, shell.lighter(125));
    skin.setColorAt(1, shell);
    p.setPen(QPen(QBrush(chrome(head.topLeft(), head.topRight())), 2.0));
    p.setBrush(skin);
    p.drawEllipse(head);
    // Our badge: a white ring with two sticks crossed over it.
    const QPointF c = head.center();
    p.setPen(QPen(QColor(255, 255, 255, 220), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, head.width() * 0.22, head.width() * 0.22);
    p.setPen(QPen(QColor(255, 255, 255, 220), 2.4, Qt::SolidLine, Qt::RoundCap));
    const qreal r = head.width() * 0.3;
    p.drawLine(c + QPointF(-r, r * 0.6), c + QPointF(r, -r * 0.6));
    p.drawLine(c + QPointF(-r, -r * 0.6), c + QPointF(r, r * 0.6));
    // Tension rods around the hoop.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFFD9DCE0));
    for (int i = 0; i < 8; ++i)
    {
        const qreal angle = i * 45.0 * M_PI / 180.0;
        // At full size this gives a radius of 62, midway between the head's edge at 58 and the
        // hoop's at 66.
        const QPointF at = face.center() + QPointF(std::cos(angle), std::sin(angle)) * (face.width() / 2 - 4);
        p.drawEllipse(at, 2.2, 2.2);
    }
}

void paintCymbal(QPainter& p, QRectF box, bool china)
{
    QConicalGradient lathe(box.center(), 30);
    const QColor bronze(0xFFD4A24C);
    // Thirteen stops alternate light and dark. An even number of steps makes the first and last
    // stops the same light bronze, so no seam shows where the cone closes.
    for (int i = 0; i <= 12; ++i)
        lathe.setColorAt(i / 12.0, i % 2 == 0 ? bronze.lighter(125) : bronze.darker(118));
    p.setPen(QPen(QColor(0xFF8C6420), 1.1));
    p.setBrush(lathe);
    p.drawEllipse(box.adjusted(0.8, 0.8, -0.8, -0.8));
    // Lathe rings.
    p.setBrush(Qt::NoBrush);
    for (const qreal f : { 0.78, 0.58, 0.4 })
    {
        p.setPen(QPen(QColor(120, 80, 20, 55), 0.8));
        const QSizeF s(box.width() * f, box.height() * f);
        p.drawEllipse(QRectF(box.center() - QPointF(s.width() / 2, s.height() / 2), s));
    }
    if (china)
    {
        p.setPen(QPen(QColor(0xFF7A5218), 3));
        p.drawEllipse(box.adjusted(2, 2, -2, -2));
    }
    // The bell.
    const QSizeF bell(box.width() * 0.2, box.height() * 0.32);
    QRadialGradient shine(box.center() - QPointF(bell.width() * 0.2, bell.height() * 0.3), bell.width());
    shine.setColorAt(0, QColor(0xFFFFE2A0));
    shine.setColorAt(1, QColor(0xFFB07E2C));
    p.setPen(QPen(QColor(0xFF8C6420), 0.8));
    p.setBrush(shine);
    // The bell is placed with 70% of its height above the cymbal's middle, which makes it look
    // raised.
    p.drawEllipse(QRectF(box.center() - QPointF(bell.width() / 2, bell.height() * 0.7), bell));
}

void paintHiHat(QPainter& p, QRectF box)
{
    p.setPen(QPen(QBrush(chrome(box.topLeft(), box.topRight())), 2.0));
    p.drawLine(QPointF(box.center().x(), box.top()), QPointF(box.center().x(), box.bottom()));
    // The lower cymbal is painted before the upper one, which overlaps it. In a box 40 high they
    // span 12 to 39.2 and 0 to 27.2.
    paintCymbal(p, QRectF(box.left(), box.top() + box.height() * 0.3, box.width(), box.height() * 0.68), false);
    paintCymbal(p, QRectF(box.left(), box.top(), box.width(), box.height() * 0.68), false);
}

// poleX is measured from the stand's left edge. A holder is a plain tube over the full height;
// other stands get a pole, three legs and a collar over the joint.
void paintStand(QPainter& p, QSizeF size, qreal poleX, bool holder)
{
    const QLinearGradient pole = chrome(QPointF(poleX - 2, 0), QPointF(poleX + 2, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(pole);
    if (holder)
    {
        p.drawRoundedRect(QRectF(poleX - 2.5, 0, 5, size.height()), 2, 2);
        return;
    }
    const qreal legTop = size.height() - 26;
    p.drawRoundedRect(QRectF(poleX - 2, 0, 4, legTop + 4), 2, 2);
    p.setPen(QPen(QBrush(chrome(QPointF(0, 0), QPointF(size.width(), 0))), 2.4, Qt::SolidLine, Qt::RoundCap));
    // The left foot is held at x = 2 when the pole is near the edge: with the pole at 20 it would
    // otherwise land at -4, outside the image.
    p.drawLine(QPointF(poleX, legTop), QPointF(std::max(2.0, poleX - 24), size.height() - 2));
    p.drawLine(QPointF(poleX, legTop), QPointF(poleX + 24, size.height() - 2));
    p.drawLine(QPointF(poleX, legTop), QPointF(poleX + 3, size.height() - 6));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF3A3A3A));
    p.drawRoundedRect(QRectF(poleX - 3, legTop - 3, 6, 7), 2, 2);
}

void writeImage(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (!image.save(path, "PNG"))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

KitPicturePainter::KitPicturePainter(QString outputRoot) : root(std::move(outputRoot)) {}

// Joins the tables for one library: its pads by id, then the pad of each sound, then the parts
// whose sound has a pad. Parts come back in table order, not in stacking order.
std::vector<KitPicturePainter::Part> KitPicturePainter::libraryParts(const QString& library) const
{
    QString libraryId;
    for (const auto& row : table("libraries"))
        if (library == row[1])
            libraryId = row[0];
    std::map<QString, int> notes;
    for (const auto& row : table("sounds"))
        notes[row[0]] = QString(row[2]).toInt();
    std::map<QString, QString> padOfSound;
    std::map<QString, std::vector<const char*>> pads;
    for (const auto& row : table("pads"))
        if (libraryId == row[8])
            pads[row[0]] = row;
    // Only pads of this library count. When several of them carry the same sound, the last row
    // decides where the part goes.
    for (const auto& row : table("pad_sounds"))
        if (pads.count(row[1]) != 0)
            padOfSound[row[2]] = row[1];

    std::vector<Part> parts;
    for (const auto& row : table("parts"))
    {
        if (libraryId != row[3])
            continue;
        const QString file = row[1];
        // The third piece of the path names the part: "SampleLibraries/Jazz/Snare/image.png" gives
        // "Snare".
        const QString folder = file.section('/', 2, 2);
        const auto pad = padOfSound.find(row[4]);
        // A part whose sound has no pad is left out, since the pad supplies its place and stacking
        // order.
        if (hidden(folder) || pad == padOfSound.end())
            continue;
        const auto& padRow = pads[pad->second];
        // A pad at 0.5, 0.4 puts the part's corner at 0.5 × 375 + 38 = 225.5 and 0.4 × 250 + 19.5
        // = 119.5.
        Part part { library, folder, file, notes[row[4]],
            QPointF(QString(padRow[5]).toDouble() * 375 + 38, QString(padRow[6]).toDouble() * 250 + 19.5),
            QString(padRow[7]).toInt(), partSize(folder) };
        parts.push_back(part);
    }
    // A part stays inside the kit's area whichever way the kit is turned. It starts at x = 375 s + 38 and runs
    // to the right; mirrored for a left hand it ends at 375 (1 - s) + 38 = 451 - x and runs to the left, so
    // it may be at most 451 - x wide (the right edge's 455 - x is the looser bound). One drawn wider would
    // be cut straight by the view's edge, so it is drawn smaller instead.
    for (Part& part : parts)
    {
        const qreal room = mirroredEdge - part.origin.x();
        // Both sides shrink by the same factor, so the shape is kept: a 128 × 40 ride at x = 338
        // has 113 of room and becomes about 113 × 35.3. This must come before the stands are
        // measured, as they aim at the final widths.
        if (!isStand(part.folder) && part.size.width() > room && room > 0)
            part.size *= room / part.size.width();
    }
    // Stands reach from their place to the middle of what they hold and down to the floor.
    for (Part& part : parts)
    {
        if (!isStand(part.folder))
            continue;
        const QString held = heldBy(part.folder);
        // Used when the held part is not among the parts.
        qreal poleX = 20;
        for (const Part& other : parts)
            if (other.folder == held)
                poleX = other.origin.x() + other.size.width() / 2 - part.origin.x();
        poleX = std::max(poleX, 4.0);
        const qreal bottom = part.folder == "TomHolder" ? 40 : floorY - part.origin.y();
        // The width is the pole's place plus 28, and paintPart gets the pole back by taking 28 off
        // again, so the two numbers must change together.
        part.size = QSizeF(poleX + 28, std::max(bottom, 24.0));
    }
    return parts;
}

void KitPicturePainter::paintPart(QPainter& painter, const Part& part) const
{
    const QRectF box(QPointF(0, 0), part.size);
    const QColor shell = shellColour(part.library);
    const QString& f = part.folder;
    // Stands are tested first here too, before the prefix tests for kicks and crashes.
    if (isStand(f))
        paintStand(painter, part.size, part.size.width() - 28, f == "TomHolder");
    else if (f.startsWith("Kick"))
        paintKick(painter, box, shell);
    else if (f == "Snare")
        paintDrum(painter, box, QColor(0xFFB8BCC4), false);
    else if (f == "Hi_Tom" || f == "Low_Tom")
        paintDrum(painter, box, shell, false);
    else if (f.endsWith("Floor_Tom"))
        paintDrum(painter, box, shell, true);
    else if (f == "HiHat")
        paintHiHat(painter, box);
    else if (f == "China")
        paintCymbal(painter, box, true);
    else if (f == "Ride" || f.startsWith("Crash"))
        paintCymbal(painter, box, false);
}

void KitPicturePainter::writePart(const Part& part) const
{
    for (const int scale : { 1, 3 })
    {
        // Drawing again at each scale keeps the edges sharp. Sizes are rounded after scaling, so a
        // height of 35.3 gives 35 and 106 pixels.
        QImage image((part.size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        paintPart(painter, part);
        painter.end();
        QString path = root + "/assets/" + part.imageFile;
        // Relies on the file being called image.png. With another name the path would stay as it
        // is and the large image would overwrite the small one.
        if (scale == 3)
            path.replace("image.png", "3.0x/image.png");
        writeImage(image, path);
    }
}

void KitPicturePainter::writeKitPicture(const QString& kitName, const QString& library) const
{
    std::vector<Part> parts = libraryParts(library);
    // Low zIndex is painted first and ends up behind. The stable sort leaves parts with equal
    // values in table order, so the picture comes out the same on every run.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.zIndex < b.zIndex; });
    // One file a screen density, so a plain screen never decodes the pixels of a dense one.
    for (const int scale : { 1, 2, 3 })
    {
        QImage image(QSize(455, 299) * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        for (const Part& part : parts)
        {
            // The saved state is brought back after each part, so neither its offset nor its pen
            // and brush reach the next one.
            painter.save();
            painter.translate(part.origin);
            paintPart(painter, part);
            painter.restore();
        }
        painter.end();
        const QString folder = scale == 1 ? QString() : QStringLiteral("%1.0x/").arg(scale);
        writeImage(image, root + "/assets/SampleLibraries/" + kitName + "/" + folder + kitName + ".png");
    }
}

void KitPicturePainter::writeAll() const
{
    // The names must match the libraries table, and shellColour picks the shell's colour by them.
    for (const char* library : { "Standard", "Jazz", "Metal", "Groove", "Rock" })
    {
        const std::vector<Part> parts = libraryParts(library);
        for (const Part& part : parts)
            writePart(part);
        writeKitPicture(library, library);
    }
}
