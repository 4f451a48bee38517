/*
 * Paints one frame of drum notation from the inputs and the index, in two layers that share the
 * scroll offset from rowScroll. For the notation, paintNotation resets the per-paint state, draws
 * the staves and lets drawBars give the bars their places and pass them to drawBar or, for the
 * repeat after a loop, to drawFadedBar. Bars have to be drawn in song order, because hairpins and
 * section labels carry state from one bar to the next. The cursor comes from calculateCursor,
 * which serves both its drawing and its bounds.
 */
#include "SheetMusicPainter.h"

#include "SheetMusicBarPainter.h"
#include "SheetMusicGlyphs.h"
#include "utils/AppLocalization.h"
#include "utils/LocaleFormats.h"
#include "widgets/animation/Curves.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

using G = SheetMusicGlyphs;

// Stands in when the inputs carry no index. With no bars and no markers its queries return empty
// results, so the drawing code needs no null tests.
const SheetMusicIndex& emptyIndex()
{
    static const SheetMusicIndex index;
    return index;
}

QFont font(int pixelSize, bool bold = false, bool italic = false)
{
    QFont f;
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// The % operator keeps the sign of a, so -1 % 3 is -1; here it becomes column 2. b must be
// positive.
int positiveMod(int a, int b)
{
    const int r = a % b;
    return r < 0 ? r + b : r;
}

} // namespace

// Keeps a reference to the inputs, so they must outlive the painter. barsPerRow is raised to at
// least 1 because it is used as a divisor.
SheetMusicPainter::SheetMusicPainter(const SheetMusicInputs& inputs)
    : in(inputs)
    , index(inputs.index != nullptr ? inputs.index : &emptyIndex())
    , barsPerRow(std::max(1, inputs.barsPerRow))
{
    // The same test as in SheetMusicIndex::rebuild, so that bar numbers agree with the index.
    // Timestamps 0, 2, 4 give the ends 2 and 4, and bar 1 runs from 2 to 4.
    for (double startTime : in.barTimestamps)
        if (startTime > 0)
            ends.push_back(startTime);
    shading.index = index;
    shading.mode = in.mode;
    shading.replayStretch = in.replayStretch;
    // Beats to seconds: 8 beats at 120 bpm are 4 s.
    shading.now = in.bpm > 0 ? in.position * 60 / in.bpm : 0;
}

QBrush SheetMusicPainter::calculateGradientShader(const Midi& midi, bool judged, double headY, double now) const
{
    SheetMusicShading at = shading;
    at.now = now;
    return at.shader(midi, judged, headY);
}

double SheetMusicPainter::rowScroll() const
{
    const double animation = in.rowAnimation.value_or(0);
    // Halfway from row 1 to row 2 this is 1.5 * 150 = 225, plus the drag. Without an animation the
    // shown row counts alone.
    return (in.shownRow + (in.targetRow - in.shownRow) * animation) * rowHeight + in.dragOffset;
}

void SheetMusicPainter::paint(QPainter& painter, QSizeF size)
{
    // The cursor lies under the notation.
    paintCursor(painter);
    paintNotation(painter, size);
}

void SheetMusicPainter::paintCursor(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double at = rowScroll();
    drawCursor(painter, -std::trunc(at), at);
    painter.restore();
}

QRectF SheetMusicPainter::cursorBounds() const
{
    const double at = rowScroll();
    const Cursor cursor = calculateCursor(-std::trunc(at), at);
    // Half the pen width in drawCursor; the two must change together, or the round caps would
    // reach outside the bounds.
    constexpr double halfPen = 5.5;
    return QRectF(cursor.from, cursor.to).normalized().adjusted(-halfPen, -halfPen, halfPen, halfPen);
}

void SheetMusicPainter::paintNotation(QPainter& painter, QSizeF size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    openHiHatShown = false;
    hairpinBarsLeft = 0;
    lastLabelled = -1;

    const double at = rowScroll();
    const double y0 = -std::trunc(at);
    drawStaves(painter, y0, size);
    drawBars(painter, y0, at, size);
    if (in.raisedTempo)
        drawTempoChange(painter, QPointF(30, 30), LocaleFormats::percent(*in.raisedTempo, QLocale(in.languageCode)));
    painter.restore();
}

SheetMusicPainter::Cursor SheetMusicPainter::calculateCursor(double y0, double scroll) const
{
    const int numerator = std::max(1, in.timeSignature.numerator);
    const int denominator = std::max(1, in.timeSignature.denominator);
    const int column = positiveMod(in.currentBar, barsPerRow);
    const bool lastColumn = !in.guidedPractice && column == barsPerRow - 1;

    // The cursor glides over the gap to the next bar during the bar's last sixteenth.
    const double elapsed = (in.position - 4.0 * in.currentBar) / 4;
    // A sixteenth as a share of the bar: 0.0625 in 4/4, about 0.083 in 3/4. The clamps on
    // numerator and denominator above keep this from being zero or dividing by zero.
    const double lastSixteenth = 0.0625 * denominator / numerator;
    const double glideFrom = 1 - lastSixteenth;
    const double glide = elapsed < glideFrom ? 0 : std::clamp((elapsed - glideFrom) / lastSixteenth, 0.0, 1.0);

    const bool scrollingBack = in.targetRow < in.shownRow;
    double opacity = 1;
    double top = y0;
    if (lastColumn && !scrollingBack && glide < 0.5)
        opacity = 1 - glide;
    // In a turn back by one row the target row comes down from above. The term for rowAnimation
    // below puts the cursor up to 150 too low; taking off 300 leaves it 150 above its place,
    // moving down with that row.
    if (scrollingBack && column == 0 && in.rowAnimation)
        top -= (1 - *in.rowAnimation) * 300;

    // The notes of a bar span 480 and its gap 56, together one barWidth. With two bars per row,
    // position 6 gives 1.5 * 480 + 55 + 56 = 831, the middle of the second bar's music. At the
    // bar's end the full glide adds the 56 that the next column would, so the cursor does not
    // jump.
    const double x = G::mod(in.position / 4, barsPerRow) * musicWidth + 55 + 56.0 * column + 56 * Curves::easeInOut().valueForProgress(glide);
    // Callers pass y0 as the truncated, negated scroll, so the two cancel down to the lost
    // fraction and the cursor stays in the view's first row. In a page turn it starts one row
    // lower and rises with the target row.
    const double y = top + scroll + 50 + (in.rowAnimation ? (1 - *in.rowAnimation) * rowHeight : 0) - in.dragOffset;

    double pulse = 0;
    if (in.beatPulse <= 0)
    {
        // The first half of the beat has beatPulse from -1 to 0, so the pulse falls from 1.5 to 0.
        // The inset then goes from -8 to 16, and the line shrinks from 116 to its resting length
        // of 68.
        const QEasingCurve curve = in.bpm > 130 ? Curves::easeIn() : in.bpm > 90 ? Curves::easeInSine() : Curves::easeInExpo();
        pulse = 1.5 * curve.valueForProgress(std::min(std::abs(in.beatPulse), 1.0));
    }
    const double inset = 16 * (1 - pulse);

    QColor color = QColor::fromRgba(in.waitMode ? waitCursorColor : cursorColor);
    color.setAlphaF(0.68 * opacity);
    return { .x = x, .opacity = opacity, .from = QPointF(x, y + inset), .to = QPointF(x, y + 100 - inset), .color = color };
}

void SheetMusicPainter::drawCursor(QPainter& painter, double y0, double scroll) const
{
    const Cursor cursor = calculateCursor(y0, scroll);
    QPen pen(cursor.color, 11.0);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.drawLine(cursor.from, cursor.to);
}

void SheetMusicPainter::drawStaves(QPainter& painter, double y0, QSizeF size) const
{
    const int bars = int(ends.size());
    const int rows = (bars + barsPerRow - 1) / barsPerRow;
    for (int r = 0; r < rows; ++r)
    {
        const double rowTop = y0 + rowHeight * r;
        // Rows out of sight draw nothing.
        if (rowTop + staffTop + rowHeight < 0 || rowTop > size.height() + 100)
            continue;
        // The last row may be short: 7 bars at 3 per row make 3 rows, the last with 1 bar.
        const int n = r == rows - 1 && bars % barsPerRow != 0 ? bars % barsPerRow : barsPerRow;
        painter.setPen(G::line(Qt::black, 1.0));
        for (int k = 0; k < 5; ++k)
        {
            const double y = rowTop + staffTop + 10 * k;
            // Bars begin at x = 20, so the last bar line stands at 20 + 536 * n; the extra 1
            // covers half of its 2 wide pen.
            painter.drawLine(QPointF(0, y), QPointF(barWidth * n + 21, y));
        }
        // The percussion clef: two thick strokes from the second line to the fourth.
        painter.setPen(G::line(Qt::black, 4.0));
        painter.drawLine(QPointF(10, rowTop + 94), QPointF(10, rowTop + 114));
        painter.drawLine(QPointF(18, rowTop + 94), QPointF(18, rowTop + 114));
    }
}

void SheetMusicPainter::drawBars(QPainter& painter, double y0, double scroll, QSizeF size)
{
    const int bars = int(ends.size());
    const bool loopFilter = in.guidedPractice && in.currentSection.has_value();
    double xOrigin = 0;
    double xShift = 0;
    int rowsBegun = 0;
    double rowY = y0;
    std::optional<int> first;

    for (int i = 0; i < bars; ++i)
    {
        const double e = ends[i];
        bool skipped = false;
        bool faded = false;
        if (loopFilter)
        {
            // These bars take no place at all, which moves the loop's first bar to the row's left
            // edge. With 3 bars per row, loopColumn 1 and a loop from bar 4, bars 1 to 3 advance
            // xOrigin by 1608; the row break after bar 2 sets xShift to 1608 as well, so bar 4
            // lands at firstBarX.
            if (i < in.loopColumn)
                continue;
            const double t = in.currentSection->timestamp;
            const double d = in.currentSection->duration;
            // Bars are matched by their end, with 0.1 s of tolerance. For a loop from 4 s to 8 s
            // and bars of 2 s, the ends 6 and 8 are in the loop and the end 4 is not. The bar from
            // 8 to 10 is the one after it and becomes the faded repeat.
            const bool inLoop = t + 0.1 <= e && e <= t + d + 0.1;
            const bool afterLoop = e > t + d + 0.1 && i >= 1 && start(i) <= t + d + 0.1;
            if (!inLoop && !afterLoop)
                skipped = true;
            else
            {
                if (!first)
                    first = i;
                faded = afterLoop;
            }
        }
        // Rows out of sight are not drawn but still take their place.
        const bool culled = rowY + staffTop + rowHeight < 0 || rowY + staffTop > size.height() + 100;
        if (!skipped && !culled)
        {
            const BarPlace place { .bar = i, .barX = xOrigin + firstBarX - xShift, .rowY = rowY, .faded = faded, .first = first.value_or(i) };
            if (faded)
                drawFadedBar(painter, place);
            else
                drawBar(painter, place);
        }

        xOrigin += barWidth;
        // Skipped bars break rows by their place in the song, drawn ones by their distance from
        // loopColumn, so a loop's rows fill from its first bar.
        const int columnInRow = skipped ? positiveMod(i, barsPerRow) : positiveMod(i - in.loopColumn, barsPerRow);
        if (columnInRow == barsPerRow - 1)
        {
            ++rowsBegun;
            rowY = std::trunc(rowHeight * rowsBegun - scroll);
            xShift = std::trunc(rowsBegun * barWidth * barsPerRow);
        }
    }
}

const TimeSignature* SheetMusicPainter::signatureBefore(double time) const
{
    const TimeSignature* found = nullptr;
    // The last match wins, so the list must be in time order. Callers pass a bar's end, and the
    // strict test leaves a change at exactly that time to the next bar.
    for (const TimeSignature& signature : in.timeSignatures)
        if (signature.time < time - 0.00001)
            found = &signature;
    return found;
}

void SheetMusicPainter::drawBar(QPainter& painter, const BarPlace& place)
{
    const int i = place.bar;
    const int bars = int(ends.size());
    const double e = ends[i];
    const double s = start(i);
    const double barX = place.barX;
    const double rowY = place.rowY;
    const bool guided = in.guidedPractice;

    const QPointF barLine(barX + barWidth, rowY + staffTop);
    if (i == bars - 1)
        drawEndBarLine(painter, barLine);
    else
        drawBarLine(painter, barLine);

    const TimeSignature* signature = signatureBefore(e);
    if (signature != nullptr)
    {
        bool shown = i == 0 || std::abs(signature->time - s) < 0.01;
        // In guided practice the signature must also belong to the section, with one second of
        // leeway before its start: a change at 3.5 s still counts for a section from 4.2 s.
        if (guided)
            shown = shown && in.currentSection && signature->time + 1 >= in.currentSection->timestamp
                && signature->time + 1 < in.currentSection->end();
        if (shown)
            drawTimeSignature(painter, QPointF(barX + 7, rowY + 82), *signature);
    }
    const TimeSignature barSignature = signature != nullptr ? *signature
        : !in.timeSignatures.empty()                        ? in.timeSignatures.front()
                                                            : TimeSignature {};

    // The items: for the faded bar those of the loop's first bar.
    int itemsBar = i;
    // Finds the loop's first bar by the same end test as drawBars. If none matches, the bar keeps
    // its own items.
    if (place.faded && in.currentSection)
        for (int k = 0; k < bars; ++k)
            if (ends[k] >= in.currentSection->timestamp + 0.1)
            {
                itemsBar = k;
                break;
            }
    const std::span<const SheetMusicItem> items = index->barItems(itemsBar);

    const Dynamics dynamics = index->dynamics(i);
    if (dynamics != Dynamics::normal)
    {
        if (hairpinBarsLeft > 0)
            --hairpinBarsLeft;
        else
        {
            // One hairpin covers the whole run of bars with the same mark. For bars 3 to 5 it is
            // drawn at bar 3 with run 3, and hairpinBarsLeft = 2 keeps bars 4 and 5 from drawing
            // their own.
            int run = 1;
            while (i + run < bars && index->dynamics(i + run) == dynamics)
                ++run;
            hairpinBarsLeft = run - 1;
            drawDynamics(painter, QPointF(barX + 9, rowY + 144), barSignature.numerator, items, dynamics == Dynamics::crescendo, run);
        }
    }

    if (!guided)
        drawTempoMarks(painter, place);

    drawBarNumber(painter, QPointF(barX + 5, rowY + 44), (place.faded ? place.first : i) + 1);
    lastLabelled = drawSection(painter, lastLabelled, i, QPointF(barX + 5, rowY), s, e, guided);

    SheetMusicBarPainter notes(painter, *index, shading, openHiHatShown);
    const auto firstNote = std::find_if(items.begin(), items.end(), [](const SheetMusicItem& item) { return item.midi.has_value(); });
    // A bar without notes takes the section that runs past 1000 s, if any.
    const double sectionTime = firstNote != items.end() ? firstNote->midi->timestamp : 1000;
    notes.draw({ .items = items, .signature = barSignature, .dynamics = dynamics, .barX = barX, .rowY = rowY,
        .judged = !place.faded, .sectionTriplet = index->inTripletSection(sectionTime) });
}

void SheetMusicPainter::drawFadedBar(QPainter& painter, const BarPlace& place)
{
    const int c = positiveMod(place.bar - place.first, barsPerRow);
    // Only a repeat far enough from the loop's first bar is shown.
    if (place.bar - place.first <= barsPerRow)
        return;
    const double ratio = in.devicePixelRatio > 0 ? in.devicePixelRatio : 1;
    const QSizeF logical(barWidth * (c + 1), 600);
    // The bar is drawn into an image of its own, since fading it on the target would also fade
    // what is already there. The image has device pixels and is drawn back at logical size, which
    // keeps it sharp on scaled screens.
    QImage image(QSize(int(std::ceil(ratio * logical.width())), int(std::ceil(ratio * logical.height()))), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends this painter before the image is drawn.
        QPainter recording(&image);
        recording.setRenderHint(QPainter::Antialiasing);
        recording.setRenderHint(QPainter::TextAntialiasing);
        recording.scale(ratio, ratio);
        drawBar(recording, place);
        // Opaque at the bar's left, gone at its right.
        QLinearGradient fade(QPointF(barWidth * c, 0), QPointF(barWidth * c + barWidth, 0));
        fade.setColorAt(0, Qt::white);
        fade.setColorAt(1, Qt::transparent);
        fade.setSpread(QGradient::PadSpread);
        // DestinationIn multiplies what is in the image by the gradient's alpha; the gradient's
        // colour does not show.
        recording.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        recording.fillRect(QRectF(barWidth * c, 0, logical.width(), logical.height()), fade);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(0, 0), logical), image);
    painter.restore();
}

void SheetMusicPainter::drawTempoMarks(QPainter& painter, const BarPlace& place) const
{
    const int i = place.bar;
    const double s = start(i);
    const double u = i + 1 < int(ends.size()) ? ends[i] : s + 1;
    if (!(u - s > 0))
        return;
    // A thousandth of the bar, at most 1 ms, absorbs rounding in the times. A change just before
    // the bar line is left out by the earlier bar's upper limit and taken up by this bar's lower
    // one. The search needs the tempos in time order.
    const double w = std::clamp((u - s) * 0.001, 0.000001, 0.001);
    std::optional<double> lastDrawn;
    auto tempo = std::lower_bound(in.tempos.begin(), in.tempos.end(), s - w, [](const Tempo& entry, double time) { return entry.time < time; });
    for (; tempo != in.tempos.end() && tempo->time < u - w; ++tempo)
    {
        // Compares with the last mark drawn, not the last entry, so slow drift still shows: after
        // 120, 120.3 is left out but 120.6 is drawn. Each bar starts afresh.
        if (lastDrawn && std::abs(tempo->bpm - *lastDrawn) < 0.5)
            continue;
        lastDrawn = tempo->bpm;
        const double time = std::abs(tempo->time - s) <= w ? s : tempo->time;
        const double fraction = std::clamp((time - s) / (u - s), 0.0, 0.999999);
        double x = place.barX + 9 + musicWidth * fraction;
        // A mark at the start of a labelled section stands right of the label.
        for (const Midi& marker : index->markers())
            if (std::abs(marker.timestamp - s) < 0.01 || (marker.timestamp >= s && marker.timestamp < u))
            {
                // Measured with the font and text that drawSection uses, so the two must stay in
                // step.
                x += QFontMetricsF(labelFont(marker)).horizontalAdvance(getPainter(marker)) + 40;
                break;
            }
        const QString text = QString::number(std::round(tempo->bpm), 'f', 0) + QLatin1Char(' ') + texts().bpm();
        drawTempoChange(painter, QPointF(x, place.rowY + 29), text);
    }
}

const AppLocalizations& SheetMusicPainter::texts() const
{
    return in.texts != nullptr ? *in.texts : AppLocalization::instance();
}

QFont SheetMusicPainter::labelFont(const Midi& marker) const { return font(14, true, marker.note == Midi::ritardandoNote); }

QString SheetMusicPainter::getPainter(const Midi& marker) const
{
    const AppLocalizations& texts = this->texts();
    if (marker.note == Midi::ritardandoNote)
        return texts.notationRitardando();
    return in.jazzCourse ? marker.noteNameJazz(texts) : marker.noteName(texts);
}

int SheetMusicPainter::drawSection(QPainter& painter, int labelled, int bar, QPointF origin, double s, double e, bool guided) const
{
    for (const Midi& marker : index->markersByTime())
    {
        const double t = marker.timestamp;
        const bool ritardando = marker.note == Midi::ritardandoNote;
        // A marker belongs to the bar that starts up to a second before it: for a bar from 4 s,
        // 4.9 counts and 5 does not. The second test lets in one that lies a rounding error early.
        if ((t >= s && t < s + 1) || std::abs(t - s) < 0.01)
        {
            // A second label in the same bar stands beside the first.
            if (labelled == bar)
                origin.rx() += 100;
            // A ritardando does not claim the bar, so a section label after it is not moved aside.
            // The value goes back to the caller and is kept for the next bar.
            if (!ritardando)
                labelled = bar;
            if (!guided)
            {
                const QFont labelFont = this->labelFont(marker);
                const QString label = getPainter(marker);
                G::drawText(painter, origin + QPointF(10, 11.5), label, labelFont);
                if (!ritardando)
                {
                    const QFontMetricsF metrics(labelFont);
                    painter.setPen(G::line(Qt::black, 2.0));
                    painter.setBrush(Qt::NoBrush);
                    painter.drawRect(QRectF(origin + QPointF(0, 10), origin + QPointF(metrics.horizontalAdvance(label) + 20, 10 + metrics.height() + 5)));
                }
            }
        }
        // A double bar line before the next section.
        if (((t >= e && t < e + 1) || std::abs(t - e) < 0.01) && !ritardando && !guided)
        {
            // At 526 from an origin 5 right of the bar's edge, this stroke stands 5 left of the
            // bar line and spans the staff's height.
            painter.setPen(G::line(Qt::black, 2.0));
            painter.drawLine(origin + QPointF(526, 84), origin + QPointF(526, 124));
        }
    }
    return labelled;
}

void SheetMusicPainter::drawDynamics(QPainter& painter, QPointF d, int numerator, std::span<const SheetMusicItem> items, bool crescendo, int bars) const
{
    const double b = (numerator * barWidth / 4 - 24) * bars;
    const double rowWidth = barWidth * barsPerRow + 20;
    // Counts the rows the hairpin touches. At 3 bars per row, two 4/4 bars from the third column
    // give b = 1024 and d.x() = 1101; 2125 over a rowWidth of 1628 makes 2 rows.
    const int rows = int(std::ceil((b + d.x()) / rowWidth));
    // A single bar can cross the row's end when it has more than four beats, as 5/4 in the last
    // column. The hairpin then starts at the first item whose velocity counts for dynamics, by the
    // same three exceptions as in calculateDynamics.
    double v = 0;
    if (bars == 1 && rows == 2)
        for (const SheetMusicItem& item : items)
            if (item.midi && item.midi->velocity != 100 && item.midi->velocity != 75 && item.midi->velocity != 50)
            {
                v = musicWidth * item.position;
                break;
            }

    QPainterPath path;
    if (crescendo)
    {
        path.moveTo(b - 30 - v, 5);
        path.lineTo(20, 0);
        path.lineTo(b - 30 - v, -5);
    }
    else
    {
        path.moveTo(20, -5);
        path.lineTo(b - 30 - v, 0);
        path.lineTo(20, 5);
    }
    const QPen pen = G::line(Qt::black, 1.0);
    painter.save();
    painter.translate(d.x() + v, d.y());
    painter.strokePath(path, pen);
    painter.restore();
    // The part past the row's end continues at the start of the next rows.
    for (int j = 1; j < rows; ++j)
    {
        if (crescendo)
        {
            path.moveTo(b - 20, 5);
            path.lineTo(20, 0);
            path.lineTo(b - 20, -5);
        }
        else
        {
            path.moveTo(20, -5);
            path.lineTo(b - 20, 0);
            path.lineTo(20, 5);
        }
        painter.save();
        // One row width to the left and one row down, so that the stretch beyond the right end
        // comes out at the left of the next row.
        painter.translate(d.x() - rowWidth * j, d.y() + rowHeight * j);
        painter.strokePath(path, pen);
        painter.restore();
    }

    const AppLocalizations& texts = this->texts();
    const QString text = crescendo ? texts.notationCrescendo() : texts.notationDiminuendo();
    const QFont textFont = font(14, false, true);
    const QFontMetricsF metrics(textFont);
    // Centred under the hairpin, but over one bar width at most, so the word of a long run stays
    // by its first bar.
    G::drawText(painter, QPointF(d.x() + (std::min(b, barWidth) + v) / 2 - metrics.horizontalAdvance(text) / 2, d.y() + 24 - metrics.height()), text, textFont);
}

void SheetMusicPainter::drawBarLine(QPainter& painter, QPointF p)
{
    painter.setPen(G::line(Qt::black, 2.0));
    painter.drawLine(p, p + QPointF(0, 40));
}

void SheetMusicPainter::drawEndBarLine(QPainter& painter, QPointF p)
{
    painter.setPen(G::line(Qt::black, 2.0));
    painter.drawLine(p + QPointF(-8, 0), p + QPointF(-8, 40));
    // The thick stroke covers 3.5 left of p to 1.5 right of it, which leaves a gap to the thin
    // one.
    painter.setPen(G::line(Qt::black, 5.0));
    painter.drawLine(p + QPointF(-1, -0.5), p + QPointF(-1, 40.5));
}

void SheetMusicPainter::drawBarNumber(QPainter& painter, QPointF p, int number) { G::drawText(painter, p, QString::number(number), font(14)); }

void SheetMusicPainter::drawTimeSignature(QPainter& painter, QPointF p, const TimeSignature& signature)
{
    // The family has to be registered before the font is used, or Qt would substitute another one
    // and the widths below would be wrong.
    G::registerTimeSignatureFont();
    QFont digits(G::timeSignatureFontFamily);
    digits.setPixelSize(22);
    const QFontMetricsF metrics(digits);
    const auto centred = [&](const QString& text, double top) {
        G::drawText(painter, QPointF(p.x() + 10 - metrics.horizontalAdvance(text) / 2, top), text, digits);
    };
    centred(QString::number(signature.numerator), p.y());
    centred(QString::number(signature.denominator), p.y() + 20);
}

void SheetMusicPainter::drawTempoChange(QPainter& painter, QPointF p, const QString& text)
{
    G::drawOvalNote(painter, p, true, Qt::black);
    painter.setPen(G::line(Qt::black, 1.5));
    painter.drawLine(p + QPointF(5, 0), p + QPointF(5, -20));
    const QFont textFont = font(13, true);
    const QFontMetricsF metrics(textFont);
    G::drawText(painter, QPointF(p.x() + 9, p.y() - metrics.height() / 2 - 9), QStringLiteral(" = ") + text, textFont);
}
