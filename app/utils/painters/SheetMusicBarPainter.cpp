/*
 * Draws one bar of drum notation item by item, from left to right. draw sets up tables per beat,
 * then drawNote paints the head and its marks and drawBeamsAndStem joins it to its beat, noting
 * beams and triplets as it goes. drawTupletMarks reads those notes and therefore runs last. Chords
 * are index lists sorted by staff position, whose front and back decide which note draws the
 * shared parts. The open hi-hat flag belongs to the caller and carries over from bar to bar.
 */
#include "SheetMusicBarPainter.h"

#include "SheetMusicGlyphs.h"
#include "SheetMusicIndex.h"
#include "SheetMusicShading.h"

#include <algorithm>
#include <cmath>

namespace {

using G = SheetMusicGlyphs;

// Rounding to two decimals lets an inexact 1/12 pass; 12 × 0.0833 = 0.9996 counts as 1.
bool isOneTo2(double a) { return G::doublePrecision(2, a) == 1; }
bool between(double low, double value, double high) { return low < value && value < high; }

// duration × factor, rounded to 3 decimals, is a whole number.
bool isWholeMultiple(double duration, double factor)
{
    // Rounding comes before the remainder, since a product of 0.99999 would otherwise leave a
    // remainder near 1 and fail.
    const double r = G::mod(G::doublePrecision(3, duration * factor), 1);
    return std::abs(r) < 0.01;
}

// A sixteenth-triplet value: a multiple of 1/24 that is neither a multiple of 1/8 nor of 1/12.
bool isSixteenthTripletMultiple(double duration)
{
    // 1/24 gives 1, 0.33 and 0.5 with the three factors and passes; 1/12 gives a whole number with
    // 12 and is left out.
    return isWholeMultiple(duration, 24) && !isWholeMultiple(duration, 8) && !isWholeMultiple(duration, 12);
}

// Returns the indices of matching notes, rests excluded, in ascending staff position. The stable
// sort keeps list order among equals, so front and back are the same note on every call.
std::vector<size_t> notesBy(std::span<const SheetMusicItem> items, auto belongs)
{
    std::vector<size_t> found;
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].midi && belongs(items[i]))
            found.push_back(i);
    std::stable_sort(found.begin(), found.end(), [&items](size_t x, size_t y) {
        return G::staffPosition(items[x].midi->note) < G::staffPosition(items[y].midi->note);
    });
    return found;
}

} // namespace

SheetMusicBarPainter::SheetMusicBarPainter(QPainter& painter, const SheetMusicIndex& index, const SheetMusicShading& shading, bool& openHiHatShown)
    : painter(painter)
    , index(index)
    , shading(shading)
    , openHiHatShown(openHiHatShown)
{
}

// Positions are compared exactly, so the notes of a chord must carry the identical value. For a
// rest the result holds just the notes at its position and may be empty.
std::vector<size_t> SheetMusicBarPainter::calculateSimultaneousItems(size_t item, std::span<const SheetMusicItem> items)
{
    const double position = items[item].position;
    return notesBy(items, [position](const SheetMusicItem& other) { return other.position == position; });
}

std::vector<size_t> SheetMusicBarPainter::calculateSimultaneousBeatItems(size_t item, std::span<const SheetMusicItem> items)
{
    const int beat = items[item].beat;
    return notesBy(items, [beat](const SheetMusicItem& other) { return other.beat == beat; });
}

// Two heads half a staff step apart would overlap, so the chord's front note moves 12 points
// right. A pair of neighbours anywhere in the chord triggers it, but the other notes get 0.
double SheetMusicBarPainter::calculateNoteOverlap(size_t item, std::span<const SheetMusicItem> items, const std::vector<size_t>& chord)
{
    if (chord.empty() || chord.front() != item)
        return 0;
    for (size_t k = 0; k + 1 < chord.size(); ++k)
        if (G::staffPosition(items[chord[k + 1]].midi->note) - G::staffPosition(items[chord[k]].midi->note) == 0.5)
            return 12;
    return 0;
}

// The helpers for the tables per beat check the index, because an item's beat may lie outside the
// signature's count; such a beat reads as false or 0 and writes to it are dropped.
bool SheetMusicBarPainter::tripletBeat(int beat) const { return beat >= 0 && size_t(beat) < tripletBeats.size() && tripletBeats[beat]; }

void SheetMusicBarPainter::setTripletBeat(int beat)
{
    if (beat >= 0 && size_t(beat) < tripletBeats.size())
        tripletBeats[beat] = true;
}

double SheetMusicBarPainter::tripletWeightOf(int beat) const
{
    return beat >= 0 && size_t(beat) < tripletWeight.size() ? tripletWeight[beat] : 0;
}

void SheetMusicBarPainter::addTripletWeight(int beat, double weight)
{
    if (beat >= 0 && size_t(beat) < tripletWeight.size())
        tripletWeight[beat] += weight;
}

// Each beat has two slots, 2 × beat for its first half and 2 × beat + 1 for its second, counting
// the notes that take part in a sixteenth beam there.
int SheetMusicBarPainter::halfBeatBeamsOf(int slot) const
{
    return slot >= 0 && size_t(slot) < halfBeatBeams.size() ? halfBeatBeams[slot] : 0;
}

void SheetMusicBarPainter::addHalfBeatBeam(int slot)
{
    if (slot >= 0 && size_t(slot) < halfBeatBeams.size())
        ++halfBeatBeams[slot];
}

double SheetMusicBarPainter::xs(double x, double span) const
{
    // This is the same scale as the advance in draw, 20 × 24 = 480, so a beam ends at the next
    // note's x. A full bar is 480 points in any signature; in 4/4 a span of 0.125 is 60.
    return x + 480 * span * bar.signature.denominator / bar.signature.numerator;
}

bool SheetMusicBarPainter::inTripletSection(const SheetMusicItem& item) const
{
    return item.midi && index.inTripletSection(item.midi->timestamp);
}

// The tables per beat are cleared here but the advance is not, so a second call on the same object
// would continue at the x where the first one stopped.
void SheetMusicBarPainter::draw(const Bar& drawn)
{
    bar = drawn;
    // At least 1, since N is a divisor below and the size of the tables.
    const int N = std::max(1, bar.signature.numerator);
    tripletBeats.assign(N, false);
    tripletWeight.assign(N, 0);
    halfBeatBeams.assign(2 * N, 0);

    const std::span<const SheetMusicItem> items = bar.items;
    for (size_t i = 0; i < items.size(); ++i)
    {
        const SheetMusicItem& item = items[i];
        const double x = bar.barX + 35 + 20 * advance;
        const std::vector<size_t> chord = calculateSimultaneousItems(i, items);
        if (item.midi)
            drawNote(i, x);
        else
            drawRest(item, x);
        // The notes of a chord share one x.
        if (chord.size() <= 1 || chord.front() == i)
            advance += item.duration * 24 * bar.signature.denominator / N;
        const std::vector<size_t> beatNotes = calculateSimultaneousBeatItems(i, items);
        // The beam marks last until the beat's back note, the one with the greatest staff
        // position, has been drawn. beamOpen is not cleared here because drawBeamsAndStem closes
        // it itself.
        if (!beatNotes.empty() && beatNotes.back() == i)
        {
            beamBeat.reset();
            sixteenthBeamBeat.reset();
            thirtySecondBeamBeat.reset();
        }
    }
    drawTupletMarks();
}

void SheetMusicBarPainter::drawRest(const SheetMusicItem& item, double x)
{
    // Multiples of a half, such as 0.5 and 1, take the long rest; a quarter rest leaves 0.25 and
    // takes the short one.
    if (G::mod(item.duration, 0.5) != 0)
        G::drawShortRest(painter, item, QPointF(x - 5, bar.rowY + 84));
    else
        G::drawLongRest(painter, bar.signature, item, QPointF(x - 30, bar.rowY + 84));
}

void SheetMusicBarPainter::drawNote(size_t i, double x)
{
    const std::span<const SheetMusicItem> items = bar.items;
    const SheetMusicItem& item = items[i];
    const int n = item.midi->note;
    const int v = item.midi->velocity;
    const double d = item.duration;
    const double rowY = bar.rowY;
    const double K = G::headY(n);
    const std::vector<size_t> chord = calculateSimultaneousItems(i, items);

    // top and bottom span the heads of the chord and are equal for a single note; they later set
    // the height of stems and flags.
    double top = K;
    double bottom = K;
    if (chord.size() >= 2)
    {
        top = G::headY(items[chord.front()].midi->note);
        bottom = G::headY(items[chord.back()].midi->note);
        if (G::isCross(items[chord.back()].midi->note))
            bottom -= 5;
    }
    const QBrush shader = shading.shader(*item.midi, bar.judged, K);

    G::drawLedgerLine(painter, QPointF(x, rowY), K);
    // The shift applies to the head and its marks, while the stem stays at the unshifted x so that
    // the chord keeps one stem.
    const double M = calculateNoteOverlap(i, items, chord);
    const QPointF head(x + M, rowY + K);
    if (G::isCross(n))
        G::drawCrossNote(painter, head, shader);
    else
        G::drawOvalNote(painter, head, false, shader);

    const QPointF mark(x + M, rowY + 38);
    // The plus appears on the first 42 or 44 after a drawn open hi-hat and clears the flag, so the
    // closed notes that follow stay unmarked.
    if ((n == 42 || n == 44) && openHiHatShown)
    {
        G::drawHiHatPlus(painter, mark);
        openHiHatShown = false;
    }
    // A closed hi-hat in the same chord suppresses the open mark and leaves the flag as it was.
    const bool closedInChord = std::any_of(chord.begin(), chord.end(), [&items](size_t k) { return items[k].midi->note == 42; });
    if (n == 46 && !closedInChord)
    {
        G::drawHiHatOval(painter, mark);
        openHiHatShown = true;
    }
    if (v > 100)
        G::drawAccentedNote(painter, mark);
    if (v == 50 && bar.dynamics == Dynamics::normal)
        G::drawGhostNote(painter, QPointF(x - 11.5, rowY + K - 7), shader);
    if (item.flam)
        G::drawFlam(painter, QPointF(x, rowY + K), shader);
    if (G::isDotted(d))
        G::drawDottedNote(painter, QPointF(x + M + 9, rowY + K - 2), n, shader);
    // The beat counts as a triplet beat only if its first item, rests included, has a triplet
    // value. This must be settled before the beams are drawn, as they ask for it.
    if (G::isTripletValue(d))
    {
        const auto firstOfBeat = std::find_if(items.begin(), items.end(), [&item](const SheetMusicItem& other) { return other.beat == item.beat; });
        if (firstOfBeat != items.end() && size_t(firstOfBeat - items.begin()) == i)
            setTripletBeat(item.beat);
    }

    drawBeamsAndStem(i, x, top, bottom, chord, shader);
}

// Looks for the note the beam should reach. Without one, the note ends its group and gets flags or
// short beam ends; with one, the chord's front note draws the beams onward. Either way the stem
// comes after the beams, because its length depends on the marks they set.
void SheetMusicBarPainter::drawBeamsAndStem(size_t i, double x, double top, double bottom, const std::vector<size_t>& chord,
    const QBrush& shader)
{
    const std::span<const SheetMusicItem> items = bar.items;
    const SheetMusicItem& item = items[i];
    const int beat = item.beat;
    const double d = item.duration;
    const double position = item.position;
    const double rowY = bar.rowY;
    const bool chordFirst = chord.empty() || chord.front() == i;
    const bool chordLast = chord.empty() || chord.back() == i;
    const bool isChord = chord.size() >= 2;
    const bool tripletSection = inTripletSection(item);

    // The note the beam runs to: the next note of the beat at another position; a rest in the way of a
    // triplet section's non-eighth triplet ends the group.
    const SheetMusicItem* next = nullptr;
    for (size_t j = i + 1; j < items.size(); ++j)
    {
        const SheetMusicItem& other = items[j];
        if (other.midi && other.beat == beat && other.position != position)
        {
            next = &other;
            break;
        }
        if (!other.midi && tripletSection && !isOneTo2(12 * d))
            break;
    }
    // Unlike next, following and preceding may be rests; they decide the length and the side of a
    // sixteenth beam.
    const SheetMusicItem* following = nullptr;
    for (size_t j = i + 1; j < items.size() && following == nullptr; ++j)
        if (items[j].beat == beat && items[j].position != position)
            following = &items[j];
    const SheetMusicItem* preceding = nullptr;
    for (size_t j = i; j-- > 0 && preceding == nullptr;)
        if (items[j].beat == beat && items[j].position != position)
            preceding = &items[j];

    // Accepts 1/24 and the values that divide a sixteenth evenly, such as 0.0625 and 0.03125;
    // 0.125 leaves a remainder and fails.
    const auto sixteenthRest = [](double duration) { return G::isOne(24 * duration) || G::mod(0.0625, duration) == 0; };
    const QPen beamPen = G::line(Qt::black, 4.0);

    if (next == nullptr)
    {
        bool extended = false;
        if (G::isFlagged(d))
        {
            // A rest right after the note that continues the beat's sixteenths: the beams bridge it.
            for (size_t j = i; j < items.size(); ++j)
            {
                const SheetMusicItem& rest = items[j];
                if (rest.midi || rest.beat != beat || std::abs(rest.position - (position + d)) >= 0.01)
                    continue;
                if (sixteenthRest(rest.duration))
                {
                    // With no next note, a later note of the beat at another position can exist
                    // only where a rest in a triplet section ended the search above. Just the
                    // first note found is tested.
                    for (size_t k = j; k < items.size(); ++k)
                        if (items[k].midi && items[k].beat == beat)
                        {
                            if (sixteenthRest(items[k].duration))
                            {
                                painter.setPen(beamPen);
                                painter.drawLine(QPointF(x + 3.5, rowY + 60), QPointF(x + 55, rowY + 60));
                                painter.drawLine(QPointF(x + 4.5, rowY + 54), QPointF(x + 55, rowY + 54));
                            }
                            break;
                        }
                }
                break;
            }
            const double offset = std::max(top, 54.0);
            // A flag is for a note outside any beam, and the chord's back note draws it so that a
            // chord gets one flag.
            if (!(beamBeat == beat || beamOpen || !chordLast))
            {
                G::drawNoteFlag(painter, QPointF(x + 5, rowY - 29), offset, shader);
                extended = top < 84;
            }
            // If the previous note's sixteenth beam did not reach this one, a 10-point piece to
            // the left closes the group; outside a beam it becomes a second flag.
            if (G::isSixteenthLevel(d) && sixteenthBeamBeat != beat)
            {
                if (beamOpen)
                {
                    painter.setPen(beamPen);
                    painter.drawLine(QPointF(x + 4.5, rowY + 60), QPointF(x - 5.5, rowY + 60));
                }
                else if (chordLast)
                    G::drawNoteFlag(painter, QPointF(x + 6, rowY - 20), offset, shader);
            }
            if (G::isThirtySecondLevel(d) && thirtySecondBeamBeat != beat)
            {
                if (beamOpen)
                {
                    painter.setPen(beamPen);
                    painter.drawLine(QPointF(x + 4.5, rowY + 66), QPointF(x - 5.5, rowY + 66));
                }
                else if (chordLast)
                    G::drawNoteFlag(painter, QPointF(x + 6, rowY - 10), offset, shader);
            }
        }
        // The stem must be drawn before beamOpen is cleared, since an open beam fixes its upper
        // end at the beam's height.
        drawStems(item, x, top, bottom, isChord, extended, shader);
        beamOpen = false;
        return;
    }

    beamBeat = beat;
    beamOpen = true;
    // One note draws the beams for the whole chord, which also keeps the tallies from counting the
    // chord more than once.
    if (chordFirst)
    {
        double span = d;
        const SheetMusicItem* after = nullptr;
        for (size_t j = i + 1; j < items.size() && after == nullptr; ++j)
            if (std::abs(items[j].position - (position + d)) < 0.01)
                after = &items[j];
        if (after != nullptr && !after->midi)
        {
            // The beam runs across the rest to the next note.
            span = next->position - position;
            if (between(0.99, 12 * d, 1.01))
                addTripletWeight(beat, 1);
        }
        // Three notes of 1/12 add up to 2, as the last has no next note, and a first note followed
        // by a rest adds 2 by itself. drawTupletMarks leaves out the bracket from 2 upwards.
        if (between(0.99, 12 * d, 1.01))
            addTripletWeight(beat, 1);
        if (between(0.99, 24 * d, 1.01))
            addTripletWeight(beat, 0.5);
        if (between(0.99, 48 * d, 1.01))
            addTripletWeight(beat, 0.5);

        painter.setPen(beamPen);
        // 4.25 and 5.75 are the outer edges of the 1.5-point stems centred at x + 5, so the beam
        // ends flush with both.
        painter.drawLine(QPointF(x + 4.25, rowY + 54), QPointF(xs(x, span) + 5.75, rowY + 54));

        if (G::isSixteenthLevel(d))
        {
            const bool s = tripletSection;
            // False only outside triplet sections, for a 1/24 note at about 1/12 in a triplet
            // beat; such a note gets a short piece instead of a full beam.
            const bool full = s || !tripletBeat(beat) || !between(0.0733, position, 0.0933) || !between(0.0317, d, 0.0517);
            // A short piece is drawn when nothing follows in the beat, or when a longer item
            // follows and the next note is longer than a sixteenth or this one is 1/24.
            const bool stub = following == nullptr || (d < following->duration - 0.0001 && (next->duration > 0.0625 || G::isOne(24 * d))) || !full;
            if (stub)
            {
                if (sixteenthBeamBeat != beat)
                {
                    // The piece points right at the start of a beat or half beat, or with no note
                    // directly before it, and otherwise left. Both ways it is 10 points long.
                    const bool right = (s && G::mod(position, 0.25) == 0) || (!s && G::mod(position, 0.125) == 0) || preceding == nullptr
                        || !preceding->midi;
                    const double L = right ? 16 : -4;
                    painter.setPen(beamPen);
                    painter.drawLine(QPointF(x + 4.5, rowY + 60), QPointF(x + L - 1.5, rowY + 60));
                }
                sixteenthBeamBeat.reset();
            }
            else
            {
                // A position of 0.375 in beat 1 leaves 0.125 and counts in slot 3, the second
                // half.
                addHalfBeatBeam(2 * beat + (G::mod(position, 0.25) >= 0.125 ? 1 : 0));
                const bool sixteenthTriplet = G::isOne(24 * d) || G::isOne(48 * d);
                const std::vector<size_t> beatNotes = calculateSimultaneousBeatItems(i, items);
                // A sixteenth triplet that ends on a multiple of 1/8 gets no line to the next
                // note, which leaves a gap between the groups of three. The mark is set
                // regardless, so that the next note does not add a piece to the left.
                if (sixteenthTriplet && !s && G::mod(position + d, 0.125) == 0)
                {
                    const double p0 = beatNotes.empty() ? 0 : items[beatNotes.front()].position;
                    if (p0 != 0 && p0 == position)
                    {
                        painter.setPen(beamPen);
                        painter.drawLine(QPointF(x + 4.5, rowY + 60), QPointF(x + 14.5, rowY + 60));
                    }
                    sixteenthBeamBeat = beat;
                }
                else if (sixteenthTriplet && s
                    && (!tripletBeat(beat) || !(isOneTo2(6 * d) || isOneTo2(12 * d) || isOneTo2(24 * d)))
                    && (halfBeatBeamsOf(2 * beat) + halfBeatBeamsOf(2 * beat + 1)) % 2 == 0
                    && std::count_if(beatNotes.begin(), beatNotes.end(), [&items](size_t k) { return items[k].duration < 0.0517; }) > 3)
                    sixteenthBeamBeat = beat;
                else
                {
                    painter.setPen(beamPen);
                    painter.drawLine(QPointF(x + 4.5, rowY + 60), QPointF(xs(x, span) + 5.5, rowY + 60));
                    sixteenthBeamBeat = beat;
                }
            }
        }
        else
            sixteenthBeamBeat.reset();

        if (G::isThirtySecondLevel(d))
        {
            // The mark is set before the lengths are compared, so drawStems lengthens the black
            // part even where no line is drawn.
            thirtySecondBeamBeat = beat;
            if (d >= next->duration)
            {
                painter.setPen(beamPen);
                painter.drawLine(QPointF(x + 4.5, rowY + 66), QPointF(xs(x, span) + 5.5, rowY + 66));
            }
        }
    }
    drawStems(item, x, top, bottom, isChord, false, shader);
}

void SheetMusicBarPainter::drawStems(const SheetMusicItem& item, double x, double top, double bottom, bool chord, bool extended,
    const QBrush& shader)
{
    const double rowY = bar.rowY;
    const int n = item.midi->note;
    // The beams lie 6 points apart, so the black end of the stem grows with their number.
    const double S = thirtySecondBeamBeat ? 10 : sixteenthBeamBeat ? 5 : 0;
    // y grows downwards, so the maximum stops a stem from rising above the beam line at 54. A lone
    // head at 100 gives 70, and one at 80 gives 54.
    const double T = beamOpen ? 54 : std::max((chord ? top : bottom) - 30, 54.0);
    const double K = G::headY(n);
    const bool cross = G::isCross(n);
    const double h = cross ? K - 4 : K;
    const double o = cross ? 0 : 5.5;

    if (extended)
    {
        painter.setPen(G::line(Qt::black, 1.5));
        painter.drawLine(QPointF(x + 5, rowY + 59), QPointF(x + 5, rowY + top - 25));
    }
    // The stem fades from the head's colour to black, in coordinates that start just below the head.
    const QPointF origin(x + 5, rowY + 5 + h - o);
    painter.save();
    painter.translate(origin);
    painter.setPen(G::line(shader, 1.5));
    // Subtracting the origin undoes the translation for the line itself, so only the brush's
    // gradient is moved.
    painter.drawLine(QPointF(x + 5, rowY + h - 0.5) - origin, QPointF(x + 5, rowY + T + 1 + S) - origin);
    painter.restore();
    // Where the second and third beams join it, the stem is black.
    painter.setPen(G::line(Qt::black, 1.5));
    painter.drawLine(QPointF(x + 5, rowY + T + 1), QPointF(x + 5, rowY + T + 1 + S));
}

// Numbers and brackets are placed per beat from the tallies left by the notes. The middle m lies
// 1/12 after the beat's first item, above the second note of an eighth triplet.
void SheetMusicBarPainter::drawTupletMarks()
{
    const std::span<const SheetMusicItem> items = bar.items;
    const int N = std::max(1, bar.signature.numerator);
    // The width of one 1/24 step, 20 points in 4/4. With the first item at 0, m is then barX + 40
    // + 40.
    const double c = 20.0 * bar.signature.denominator / N;
    const double rowY = bar.rowY;
    for (int b = 0; b < N; ++b)
    {
        const bool t = tripletBeat(b);
        bool firstHalf = false;
        bool secondHalf = false;
        const SheetMusicItem* first = nullptr;
        bool allSixteenthTriplets = true;
        for (const SheetMusicItem& item : items)
        {
            if (item.beat != b)
                continue;
            if (first == nullptr)
                first = &item;
            // Rests count as well; a position of 0.125 or more within the quarter belongs to the
            // second half.
            if (isSixteenthTripletMultiple(item.duration))
                (G::mod(item.position, 0.25) < 0.125 ? firstHalf : secondHalf) = true;
            if (!between(0.0317, item.duration, 0.0517))
                allSixteenthTriplets = false;
        }
        const double f = first != nullptr ? first->position + 1.0 / 12 : b * 0.25;
        double m = bar.barX + 40 + 24 * c * f;

        // One number covers the beat if it has no sixteenth triplets or is a triplet beat in a
        // triplet section; otherwise each half beat gets its own.
        if ((bar.sectionTriplet && t) || (!firstHalf && !secondHalf))
        {
            if (!t)
                continue;
            if (tripletWeightOf(b) == 2.5)
                m += c / 2;
            // The number is 6 only if each item of the beat, rests included, is about 1/24 long.
            G::drawTupletText(painter, QPointF(m, rowY + 52), allSixteenthTriplets ? 6 : 3, 14);
            if (tripletWeightOf(b) < 2)
                G::drawTupletBrackets(painter, QPointF(m, rowY + 54), -2 * c, 0, 2 * c);
            continue;
        }
        // Sixteenth triplets per half beat.
        if (firstHalf)
            G::drawTupletText(painter, QPointF(m - c, rowY + 52), 3, 12);
        // The second half's group starts three steps after the first item, so its middle is four
        // steps in, two past m.
        if (secondHalf)
            G::drawTupletText(painter, QPointF(m + 2 * c, rowY + 52), 3, 12);
        if (firstHalf && halfBeatBeamsOf(2 * b) < 2)
            G::drawTupletBrackets(painter, QPointF(m, rowY + 54), -2 * c, -c, 0);
        // The second half's bracket is left out when its beams already show the group, unless the
        // first half has two or more such beams and no triplet of its own.
        if ((secondHalf && halfBeatBeamsOf(2 * b + 1) <= 1) || (!firstHalf && halfBeatBeamsOf(2 * b) >= 2))
            G::drawTupletBrackets(painter, QPointF(m, rowY + 54), c, 2 * c, 3 * c);
    }
}
