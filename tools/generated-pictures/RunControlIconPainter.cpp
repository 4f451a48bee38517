/*
 * Draws the run's buttons, mixer icons, slider thumbs and marks as vector shapes and hands each to
 * IconPainter::write with a folder, a file name, a size and a paint callback. The helpers scale
 * their coordinates by the width alone, so one drawing serves several sizes but expects a square.
 * They set pen and brush as they go and do not put them back, so a shape painted later chooses its
 * own. The round transport buttons go through control(), which lays the disc first and the glyph
 * over it; writeAll() ties drawings to file names.
 */
#include "RunControlIconPainter.h"

#include "IconPainter.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// A QColor made from a single number ignores its alpha byte, so these are opaque whatever the
// leading FF says. Translucent colours need the four-argument form, as in disc() and thumb().
const QColor green(0xFF2F8400);
const QColor blue(0xFF007FD5);
const QColor ink(0xFF4A4A4A);
const QColor faint(0xFFACACAC);

// Round caps reach half the pen width past each end point, so a line looks longer than its
// coordinates: the 3-unit strokes of closeGlyph() extend 1.5 units beyond their ends.
QPen stroke(const QColor& colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A round button face: a filled disc with a thin lighter rim.
void disc(QPainter& p, QSizeF s, const QColor& fill)
{
    const qreal w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawEllipse(QRectF(w * 0.02, w * 0.02, w * 0.96, w * 0.96));
    // The pen is centred on its path, so this rim covers 0.03 to 0.05 of the width and stays
    // inside the disc's edge at 0.02. Being translucent white, it shows on the coloured faces and
    // vanishes on a white one.
    p.setPen(QPen(QColor(255, 255, 255, 90), w * 0.02));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(w * 0.04, w * 0.04, w * 0.92, w * 0.92));
}

void pause(QPainter& p, QSizeF s, const QColor& fill)
{
    disc(p, s, fill);
    const qreal w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The bars span 0.34 to 0.45 and 0.55 to 0.66 of the width, mirrored about the middle; move
    // one and the other has to follow.
    p.drawRoundedRect(QRectF(w * 0.34, w * 0.3, w * 0.11, w * 0.4), w * 0.03, w * 0.03);
    p.drawRoundedRect(QRectF(w * 0.55, w * 0.3, w * 0.11, w * 0.4), w * 0.03, w * 0.03);
}

// The small transport buttons: a white disc with a dark glyph drawn in a 48-unit box.
void control(QPainter& p, QSizeF s, const QColor& fill, const std::function<void(QPainter&, qreal)>& glyph)
{
    disc(p, s, fill);
    // The glyph receives the length of one box unit, not the size: a 96-wide picture gives 2, so a
    // point at 24 lands on 48, still the centre.
    glyph(p, s.width() / 48.0);
}

void metronomeGlyph(QPainter& p, qreal u, const QColor& colour)
{
    QPainterPath body;
    body.moveTo(19 * u, 13 * u);
    body.lineTo(29 * u, 13 * u);
    body.lineTo(34 * u, 35 * u);
    body.lineTo(14 * u, 35 * u);
    body.closeSubpath();
    p.setPen(stroke(colour, 2.4 * u));
    p.setBrush(Qt::NoBrush);
    p.drawPath(body);
    // The pendulum leans out on purpose: at height 16 the right wall is near 29.7, and the tip
    // ends at 32.
    p.drawLine(QPointF(24 * u, 30 * u), QPointF(32 * u, 16 * u));
    p.drawLine(QPointF(17 * u, 29 * u), QPointF(31 * u, 29 * u));
}

void speakerGlyph(QPainter& p, qreal u, const QColor& colour)
{
    QPainterPath cone;
    cone.moveTo(13 * u, 20 * u);
    cone.lineTo(19 * u, 20 * u);
    cone.lineTo(26 * u, 14 * u);
    cone.lineTo(26 * u, 34 * u);
    cone.lineTo(19 * u, 28 * u);
    cone.lineTo(13 * u, 28 * u);
    cone.closeSubpath();
    p.setPen(stroke(colour, 2 * u));
    p.setBrush(colour);
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at -60 and sweeping 120 gives a wave that opens evenly to the right of the cone.
    p.drawArc(QRectF(24 * u, 18 * u, 8 * u, 12 * u), -60 * 16, 120 * 16);
    p.drawArc(QRectF(24 * u, 14 * u, 14 * u, 20 * u), -60 * 16, 120 * 16);
}

void loopGlyph(QPainter& p, qreal u, const QColor& colour)
{
    p.setPen(stroke(colour, 2.6 * u));
    p.setBrush(Qt::NoBrush);
    // The sweep runs from 30 to 330 degrees and leaves a 60 degree gap on the right. Its upper end
    // is near (33.5, 19.5), where the arrow head is placed; changing the start angle means moving
    // the head too.
    p.drawArc(QRectF(13 * u, 15 * u, 22 * u, 18 * u), 30 * 16, 300 * 16);
    QPainterPath head;
    head.moveTo(35 * u, 14 * u);
    head.lineTo(35.5 * u, 21.5 * u);
    head.lineTo(28.5 * u, 19.5 * u);
    head.closeSubpath();
    p.setBrush(colour);
    p.drawPath(head);
}

void closeGlyph(QPainter& p, qreal u, const QColor& colour)
{
    p.setPen(stroke(colour, 3 * u));
    p.drawLine(QPointF(17 * u, 17 * u), QPointF(31 * u, 31 * u));
    p.drawLine(QPointF(31 * u, 17 * u), QPointF(17 * u, 31 * u));
}

void infoGlyph(QPainter& p, qreal u, const QColor& colour)
{
    p.setPen(stroke(colour, 3.4 * u));
    // The round cap lifts the stem's top from 22 to 20.3, while the dot ends at 17.8, so about 2.5
    // units of gap remain. A wider pen eats into it.
    p.drawLine(QPointF(24 * u, 22 * u), QPointF(24 * u, 33 * u));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(24 * u, 15.5 * u), 2.3 * u, 2.3 * u);
}

// The mixer strips' channel icons in a 32-unit box: dark when live, grey and struck through when muted.
void channelIcon(QPainter& p, QSizeF s, const QString& channel, bool muted)
{
    const qreal u = s.width() / 32.0;
    const QColor colour = muted ? faint : ink;
    p.setPen(stroke(colour, 2 * u));
    p.setBrush(Qt::NoBrush);
    // The names are compared literally and anything unknown falls through to the last drawing, the
    // one "vocal" uses. A new channel therefore needs its own branch here as well as an entry in
    // writeAll().
    if (channel == "metronome")
    {
        QPainterPath body;
        body.moveTo(12 * u, 6 * u);
        body.lineTo(20 * u, 6 * u);
        body.lineTo(25 * u, 26 * u);
        body.lineTo(7 * u, 26 * u);
        body.closeSubpath();
        p.drawPath(body);
        p.drawLine(QPointF(16 * u, 21 * u), QPointF(23 * u, 9 * u));
    }
    else if (channel == "drums")
    {
        p.drawEllipse(QRectF(6 * u, 10 * u, 20 * u, 7 * u));
        p.drawLine(QPointF(6 * u, 13.5 * u), QPointF(6 * u, 22 * u));
        p.drawLine(QPointF(26 * u, 13.5 * u), QPointF(26 * u, 22 * u));
        // The lower half of an ellipse centred at height 22, exactly where the two side lines
        // stop, so the shell closes without a step.
        p.drawArc(QRectF(6 * u, 18.5 * u, 20 * u, 7 * u), 180 * 16, 180 * 16);
        p.drawLine(QPointF(11 * u, 4 * u), QPointF(15 * u, 11 * u));
    }
    else if (channel == "instrumental")
    {
        p.drawEllipse(QRectF(6 * u, 16 * u, 11 * u, 11 * u));
        p.drawLine(QPointF(14 * u, 18 * u), QPointF(25 * u, 6 * u));
        p.drawLine(QPointF(22 * u, 4 * u), QPointF(27 * u, 9 * u));
    }
    else
    {
        p.drawRoundedRect(QRectF(12 * u, 4 * u, 8 * u, 14 * u), 4 * u, 4 * u);
        p.drawArc(QRectF(8 * u, 10 * u, 16 * u, 12 * u), 180 * 16, 180 * 16);
        p.drawLine(QPointF(16 * u, 22 * u), QPointF(16 * u, 27 * u));
        p.drawLine(QPointF(11 * u, 27 * u), QPointF(21 * u, 27 * u));
    }
    // Struck last so that the red line lies over the icon whichever branch drew it.
    if (muted)
    {
        p.setPen(stroke(QColor(0xFFD50000), 2.2 * u));
        p.drawLine(QPointF(5 * u, 5 * u), QPointF(27 * u, 27 * u));
    }
}

// The sliders' thumb: a round knob with a soft edge, white or a lighter grey for the light variant.
void thumb(QPainter& p, QSizeF s, bool light)
{
    const qreal w = s.width();
    // The shadow's centre sits 0.04 of the width below the knob's, which makes it heavier
    // underneath. At the knob's lower edge the distance is 0.36 of the width, still full strength;
    // at the upper edge it is 0.44, about half faded.
    QRadialGradient shade(QPointF(w / 2, w / 2 + w * 0.04), w / 2);
    shade.setColorAt(0.75, QColor(0, 0, 0, 60));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    // The shadow has to come before the knob, which covers its middle and leaves just the soft
    // edge visible.
    p.drawEllipse(QRectF(0, 0, w, w));
    p.setBrush(light ? QColor(0xFFF8F8F8) : Qt::white);
    p.setPen(QPen(light ? QColor(0xFFD6D6D6) : QColor(0xFFC9C9C9), w * 0.04));
    p.drawEllipse(QRectF(w * 0.12, w * 0.12, w * 0.76, w * 0.76));
}

void play(QPainter& p, QSizeF s)
{
    disc(p, s, green);
    const qreal w = s.width();
    QPainterPath triangle;
    // The corners average to 0.5 across ((0.4 + 0.7 + 0.4) / 3), so the triangle balances on the
    // disc's centre although its box lies to the right.
    triangle.moveTo(w * 0.4, w * 0.3);
    triangle.lineTo(w * 0.7, w * 0.5);
    triangle.lineTo(w * 0.4, w * 0.7);
    triangle.closeSubpath();
    p.setPen(stroke(Qt::white, w * 0.05));
    p.setBrush(Qt::white);
    p.drawPath(triangle);
}

void radio(QPainter& p, QSizeF s, bool on)
{
    const qreal w = s.width();
    // Half the ring's width falls outside the path, so the ring covers 0.04 to 0.12 of the width
    // and is not cut off at the picture's edge.
    p.setPen(QPen(on ? green : faint, w * 0.08));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(w * 0.08, w * 0.08, w * 0.84, w * 0.84));
    if (on)
    {
        p.setPen(Qt::NoPen);
        p.setBrush(green);
        p.drawEllipse(QRectF(w * 0.28, w * 0.28, w * 0.44, w * 0.44));
    }
}

// A circular arrow turning back: the progress starts over.
void resetProgress(QPainter& p, QSizeF s)
{
    const qreal u = s.width() / 24.0;
    p.setPen(stroke(ink, 2 * u));
    p.setBrush(Qt::NoBrush);
    // Starts at 100 degrees, just left of the top, and runs anticlockwise to 30, leaving a 70
    // degree gap at the upper right. The head below sits at the starting end, so the arrow points
    // back against the sweep.
    p.drawArc(QRectF(4 * u, 4 * u, 16 * u, 16 * u), 100 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(4 * u, 4 * u);
    head.lineTo(10.5 * u, 3.5 * u);
    head.lineTo(8 * u, 9.5 * u);
    head.closeSubpath();
    p.setBrush(ink);
    p.drawPath(head);
}

} // namespace

RunControlIconPainter::RunControlIconPainter(QString outputRoot) : root(std::move(outputRoot)) {}

void RunControlIconPainter::writeAll() const
{
    const IconPainter icons(root);
    const QString learn = QStringLiteral("assets/images/learn");
    icons.write(learn, "pause-button.png", QSizeF(54, 54), [](QPainter& p, QSizeF s) { pause(p, s, green); });
    icons.write(learn, "pause-button-blue.png", QSizeF(54, 54), [](QPainter& p, QSizeF s) { pause(p, s, blue); });
    icons.write(learn, "pause-button-big.png", QSizeF(94, 94), [](QPainter& p, QSizeF s) { pause(p, s, green); });
    icons.write(learn, "pause-button-big-blue.png", QSizeF(94, 94), [](QPainter& p, QSizeF s) { pause(p, s, blue); });

    const QSizeF button(48, 48);
    // Saves repeating the 48-unit button set-up. The callback copies the colours and the glyph
    // pointer, so it does not depend on this lambda's parameters staying alive.
    const auto write = [&](const QString& name, const QColor& fill, const QColor& colour,
                           void (*glyph)(QPainter&, qreal, const QColor&)) {
        icons.write(learn, name, button, [fill, colour, glyph](QPainter& p, QSizeF s) {
            control(p, s, fill, [colour, glyph](QPainter& painter, qreal u) { glyph(painter, u, colour); });
        });
    };
    write("metronome-button.png", Qt::white, ink, metronomeGlyph);
    write("volume-button.png", Qt::white, ink, speakerGlyph);
    write("loop-button.png", Qt::white, ink, loopGlyph);
    // Same glyph as the plain loop button with the colours turned round, so both states keep one
    // outline.
    write("selected-loop-button.png", green, Qt::white, loopGlyph);
    write("close-button.png", Qt::white, ink, closeGlyph);
    write("info-button.png", Qt::white, ink, infoGlyph);

    // Each channel yields two files, such as drums-volume-button.png and
    // drums-volume-button-muted.png. Capturing the bare pointer is enough, as string literals last
    // for the whole program.
    for (const char* channel : { "metronome", "drums", "instrumental", "vocal" })
    {
        const QString name = QString(channel) + "-volume-button";
        icons.write(learn, name + ".png", QSizeF(32, 32), [channel](QPainter& p, QSizeF s) { channelIcon(p, s, channel, false); });
        icons.write(learn, name + "-muted.png", QSizeF(32, 32),
            [channel](QPainter& p, QSizeF s) { channelIcon(p, s, channel, true); });
    }
    icons.write(learn, "slider-thumb.png", QSizeF(28, 28), [](QPainter& p, QSizeF s) { thumb(p, s, false); });
    icons.write(learn, "slider-thumb-light.png", QSizeF(28, 28), [](QPainter& p, QSizeF s) { thumb(p, s, true); });
    // play() already has the callback's signature and a fixed colour, so it needs no lambda;
    // resetProgress() below is passed the same way.
    icons.write(learn, "play-homework-button.png", QSizeF(32, 32), play);

    icons.write("assets/images/account", "radio-button-on.png", QSizeF(24, 24), [](QPainter& p, QSizeF s) { radio(p, s, true); });
    icons.write("assets/images/account", "radio-button-off.png", QSizeF(24, 24), [](QPainter& p, QSizeF s) { radio(p, s, false); });
    icons.write("assets/images/courses", "reset-progress.png", QSizeF(24, 24), resetProgress);
}
