/*
 * Turns a song's drum notes into written notes and rests, bar by bar. layout sorts the notes, cuts
 * them at the bar lines and converts their times to whole-note positions; Layouter then gives a
 * note its length from the gap to the next one and fills what is left with rests. Gaps are matched
 * against known shapes within a tolerance, some odd ones before the general beat rules. Bars must
 * be laid in song order, since an open flam carries over, and notes within a bar in time order,
 * since the steps read state left by the note before.
 */
#include "SheetMusicLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double thirtySecond = 0.03125;
constexpr double dottedQuarter = 0.375;
constexpr double quarterTriplet = 1.0 / 6.0;
constexpr double eighthTriplet = 1.0 / 12.0;
constexpr double sixteenthTriplet = 1.0 / 24.0;

// Notes starting this close before a bar line belong to the next bar.
constexpr double barEdge = 0.0005;
// A signature has to start more than this before a bar's end to govern the bar; one placed on the
// closing bar line belongs to the next.
constexpr double signatureLead = 0.00001;

// Positions are compared exactly to find notes that sound together, so rounding to seven decimals
// removes the noise of the time conversion.
double round7(double x) { return std::round(x * 1e7) / 1e7; }

// The metre of a bar as the rules below distinguish it.
struct Metre
{
    int numerator = 4;
    int denominator = 4;
    bool sixEight = false;
    bool twelveEight = false;
    bool sixFour = false;

    bool compound() const { return sixEight || twelveEight || sixFour; }
    // 6/8 and 12/8 count dotted-quarter beats from 1.
    bool dottedBeats() const { return sixEight || twelveEight; }
    double length() const { return double(numerator) / denominator; }
};

// Lays out one song; the flam anchor and the result list live for the whole song, the rest for one bar.
class Layouter
{
public:
    std::vector<SheetMusicItem> items;

    // Resets the per-bar state. The flam anchor is left alone, so a flam opened by a bar's last
    // note is still open when the next bar with notes starts.
    void layBar(int bar, const std::vector<const Midi*>& notes, const std::vector<double>& positions, const Metre& metre)
    {
        barIndex = bar;
        barFirstItem = items.size();
        slotEnd = 0;
        lastNext = 0;
        filledTo = -1;
        this->metre = metre;
        for (size_t i = 0; i < notes.size(); ++i)
            layNote(i, notes, positions);
    }

    // Takes the bar number itself because barIndex still names the last bar that had notes; the
    // rest is a whole one in every metre.
    void addEmptyBar(int bar) { rest(1, 0, 0, bar); }

private:
    void rest(double duration, double position, int beat) { rest(duration, position, beat, barIndex); }
    void rest(double duration, double position, int beat, int bar)
    {
        items.push_back({ .type = SheetMusicType::rest, .duration = duration, .position = position, .bar = bar,
            .beat = beat, .midi = std::nullopt, .flam = false });
    }
    void note(double duration)
    {
        // Copies the song note into the item. An open anchor marks it as a flam; step 3 takes the
        // mark back from drums that the second note does not repeat.
        items.push_back({ .type = SheetMusicType::note, .duration = duration, .position = p, .bar = barIndex,
            .beat = a, .midi = *current, .flam = flamAnchor.has_value() });
    }
    double lastItemDuration() const { return items.empty() ? 0 : items.back().duration; }

    void layNote(size_t i, const std::vector<const Midi*>& notes, const std::vector<double>& positions)
    {
        current = notes[i];
        p = positions[i];
        const size_t count = notes.size();

        // 1. The next position, and which note gave it.
        std::optional<size_t> nextIndex;
        // Notes at the same position are skipped, so a chord's notes share one next position; the
        // last ones in the bar measure to its end.
        for (size_t j = i + 1; j < count; ++j)
            if (positions[j] != p)
            {
                nextIndex = j;
                break;
            }
        double n = metre.length();
        if (nextIndex)
            n = positions[*nextIndex];
        else if (p == (metre.denominator == 8 ? 1.5 : 1.0))
            n = p;

        // 2. A note opens a slot unless it sounds with the one before; then it takes its predecessor's length.
        if (slotEnd == 0)
            slotEnd = p;
        // Example: notes at 0, 0 and 0.25. The first moves slotEnd to 0.25 and gets g = 0.25; the
        // second finds n no further on and takes lastNext - 0, again 0.25.
        double g = 0;
        const bool opensSlot = n > slotEnd;
        if (opensSlot)
        {
            g = n - slotEnd;
            slotEnd = n;
        }
        else
            g = lastNext - p;

        // 3. The second note of a flam gets no item; the first keeps its mark only on the follow-up's drum.
        if (flamAnchor && *flamAnchor != p)
        {
            // This note has already moved slotEnd in step 2, so the note after it measures from
            // its own start; returning early leaves lastNext as it was.
            flamAnchor.reset();
            double flamPosition = 0;
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (it->flam)
                {
                    flamPosition = it->position;
                    break;
                }
            for (size_t k = barFirstItem; k < items.size(); ++k)
            {
                SheetMusicItem& item = items[k];
                if (std::abs(item.position - flamPosition) < 0.01 && item.midi && item.midi->note != current->note)
                    item.flam = false;
            }
            return;
        }

        // 4. Closer than a thirty-second to the next note: a flam, measured to the note after that one.
        if (g < thirtySecond)
        {
            // For notes at 0, 0.02 and 0.25 the first gap, 0.02, is under 0.03125, so the first
            // note is measured to 0.25 and gets g = 0.25.
            flamAnchor = p;
            n = 1;
            if (nextIndex && *nextIndex + 1 < count)
                n = positions[*nextIndex + 1];
            g = n - p;
        }

        // 5.
        lastNext = n;

        // 6.
        if (i == 0 && p != 0)
            leadingRests(n, g);

        // 7. Beats.
        int F = 0;
        if (metre.dottedBeats())
        {
            a = int(std::floor(p / dottedQuarter)) + 1;
            F = a;
        }
        else
        {
            a = int(std::floor(4 * p));
            F = std::min(int(std::floor(4 * n)), metre.numerator);
        }

        // 8. Gap classes.
        const double E = metre.compound() ? dottedQuarter : 0.25;
        // The point recorded when rests were last laid. A second note at the same position and gap
        // computes the same point, finds it equal and adds no rests.
        const double u = filledTo;
        if (SheetMusicLayout::near(g, 7.0 / 48))
        {
            note(0.125);
            if (u != p + 0.125)
            {
                rest(g - 0.125, p + 0.125, int(std::floor(4 * (p + 0.125))));
                filledTo = p + 0.125;
            }
        }
        else if (SheetMusicLayout::near(g, 5.0 / 48))
        {
            note(0.0625);
            if (u != p + 0.0625)
            {
                rest(g - 0.0625, p + 0.0625, int(std::floor(4 * (p + 0.0625))));
                filledTo = p + 0.0625;
            }
        }
        else if (a == F)
            sameBeat(g);
        else
            laterBeat(g, n, F, E, opensSlot);
    }

    // (C) The next note starts in the same beat.
    void sameBeat(double g)
    {
        const double u = filledTo;
        if (SheetMusicLayout::near(g, quarterTriplet))
        {
            note(eighthTriplet);
            if (u != p + eighthTriplet)
            {
                rest(g - eighthTriplet, p + eighthTriplet, int(std::floor(4 * (p + eighthTriplet))));
                filledTo = p + eighthTriplet;
            }
            return;
        }
        if (g == 0)
            g = lastItemDuration();
        if (metre.twelveEight && g == 0.25)
        {
            note(0.125);
            if (u != p + 0.125)
            {
                rest(0.125, p + 0.125, a);
                filledTo = p + 0.125;
            }
        }
        else if (SheetMusicLayout::near(g, 5.0 / 24))
        {
            note(eighthTriplet);
            if (u != p + g)
            {
                rest(sixteenthTriplet, p + eighthTriplet, a);
                rest(eighthTriplet, p + 0.125, a);
                filledTo = p + g;
            }
        }
        else if (SheetMusicLayout::near(g, 5.0 / 16))
        {
            note(0.125);
            if (u != p + g)
            {
                rest(0.125, p + 0.125, a);
                rest(0.0625, p + 0.25, a);
                filledTo = p + g;
            }
        }
        else if (SheetMusicLayout::near(g, 0.15625) || SheetMusicLayout::near(g, 0.21875))
        {
            note(metre.denominator * 0.0234375);
            if (u != p + 0.09375)
            {
                rest(g * metre.denominator / 4 - 0.09375, p + 0.09375, a);
                filledTo = p + 0.09375;
            }
        }
        else if (metre.twelveEight || metre.sixFour)
        {
            // A longer gap stops the note at the end of its dotted-quarter beat: from 0.125 in
            // 12/8 with g = 0.625 the note gets 0.25 and compoundRestFill covers the other 0.375.
            const double length = g <= dottedQuarter ? g : dottedQuarter - SheetMusicLayout::positiveMod(p, dottedQuarter);
            note(length);
            if (u != p + length)
            {
                filledTo = p + length;
                compoundRestFill(g - length, p + length);
            }
        }
        else if (SheetMusicLayout::near(g, 0.125) && SheetMusicLayout::positiveMod(p, 0.0625) >= 0.01)
        {
            // An eighth-long gap off the sixteenth grid: the note ends on the next eighth.
            const double m = SheetMusicLayout::positiveMod(p, 0.125);
            // At p = 0.03125, m is 0.03125 too: the note lasts 0.09375, up to 0.125, and a
            // thirty-second rest fills the gap.
            note(0.125 - m);
            if (u != p + 0.125 - m)
            {
                filledTo = p + 0.125 - m;
                rest(m, p + 0.125 - m, a);
            }
        }
        else
            note(g);
    }

    // (D) The next note starts in a later beat: the note ends with its own beat, rests fill up to the next.
    void laterBeat(double g, double n, int F, double E, bool opensSlot)
    {
        if (g == 0)
            g = lastItemDuration();
        const int H = F - a - 1;
        const double beatLength = 1.0 / metre.denominator;
        // Keeps only the part inside the note's own beat. From 0.125 to 0.875 in 4/4 the gap is
        // 0.75; taking off 0.125 of the next note's beat and the 2 whole beats between (0.5)
        // leaves 0.125.
        if (!(metre.compound() && g == dottedQuarter))
            g = g - SheetMusicLayout::positiveMod(n, beatLength) - double(H) / metre.denominator;
        const double u = filledTo;
        if (g == 0.15625 || g == 0.21875)
        {
            note(0.09375);
            if (u != p + 0.09375)
            {
                rest(g - 0.09375, p + 0.09375, a);
                filledTo = p + 0.09375;
            }
        }
        else
            note(std::min(E, g));
        // A note sounding with the one before needs no rests of its own here: the note that opened
        // the slot laid them.
        if (!opensSlot)
            return;

        const double e = p + g;
        int c = a;
        if (H >= 0)
        {
            double cursor = e;
            // An odd number of free beats puts a quarter rest first. After a note on beat 0 with
            // nothing else in a 4/4 bar, H is 3: a quarter on beat 1, then a half over beats 2 and
            // 3.
            if (H % 2 == 1)
            {
                rest(0.25, e, c + 1);
                c += 1;
                cursor = e + 0.25;
            }
            for (int pair = 0; pair < H / 2; ++pair)
            {
                // A half rest starts only on an even beat; over beats 1 and 2 it would straddle
                // the middle of a 4/4 bar, so those get two quarters.
                if (c % 2 != 0)
                    rest(0.5, cursor, c + 1);
                else
                {
                    rest(0.25, cursor, c + 1);
                    rest(0.25, cursor + 0.25, c + 2);
                }
                c += 2;
                cursor += 0.5;
            }
        }
        double r = n - F / 4.0;
        if (r == 0)
            return;
        double cursor = e + H * 0.25;
        if (SheetMusicLayout::near(r, quarterTriplet))
        {
            rest(eighthTriplet, cursor, F);
            cursor += eighthTriplet;
            r -= eighthTriplet;
        }
        if (SheetMusicLayout::near(r, eighthTriplet))
        {
            rest(eighthTriplet, cursor, F);
            cursor += eighthTriplet;
            r -= eighthTriplet;
        }
        else
            beatRestFill(r, cursor, F);
        // Leftovers under 0.01 are dropped. From r = 0.15625, beatRestFill takes 0.125 and 0.03125
        // remains, giving a thirty-second rest.
        if (!(std::abs(r) < 0.01))
            rest(r, cursor, F);
    }

    void leadingRests(double n, double g)
    {
        if (SheetMusicLayout::near(p, quarterTriplet) || SheetMusicLayout::near(p, eighthTriplet)
            || SheetMusicLayout::near(p, sixteenthTriplet))
        {
            // The next note is a sixteenth triplet away, so the 1/6 is split as 1/8 and 1/24
            // instead of two triplet eighths.
            if (SheetMusicLayout::near(p, quarterTriplet) && SheetMusicLayout::near(n - p, sixteenthTriplet))
            {
                rest(0.125, 0, 0);
                rest(sixteenthTriplet, 0.125, 0);
            }
            else if (SheetMusicLayout::near(p, quarterTriplet) && n <= 0.25)
            {
                rest(eighthTriplet, 0, 0);
                rest(eighthTriplet, eighthTriplet, 0);
            }
            else
                rest(p, 0, 0);
        }
        else if (SheetMusicLayout::positiveMod(p + 0.00001, sixteenthTriplet) < 0.01 && n < 0.25
            && !SheetMusicLayout::near(p, 0.125))
        {
            // For p = 5/24 the rests are 2/24, 2/24 and 1/24. The small offset in the test
            // matters: round7 stores 5/24 as 0.2083333, just under the multiple, and its remainder
            // would otherwise be almost a full 1/24.
            if (filledTo != p + g)
            {
                rest(eighthTriplet, 0, 0);
                rest(eighthTriplet, eighthTriplet, 0);
                rest(sixteenthTriplet, quarterTriplet, 0);
                filledTo = p + g;
            }
        }
        else
            leadingRestFill();
    }

    void leadingRestFill()
    {
        double remaining = p;
        double cursor = 0;
        int k = 0;
        std::vector<double> candidates { 0.5, 0.25, 0.125, 0.0625, thirtySecond };
        if (metre.compound())
            candidates.insert(candidates.begin() + 1, dottedQuarter);
        // One pass from long to short, with at most one step per value: p = 0.875 in 4/4 gives 0.5
        // on beat 0, 0.25 on beat 2 and 0.125 on beat 3.
        for (double x : candidates)
        {
            double step = 0;
            if (SheetMusicLayout::near(remaining, quarterTriplet))
            {
                rest(eighthTriplet, cursor, k);
                rest(eighthTriplet, cursor + eighthTriplet, k);
                step = quarterTriplet;
            }
            else if (SheetMusicLayout::near(remaining, eighthTriplet))
            {
                rest(eighthTriplet, cursor, k);
                step = eighthTriplet;
            }
            else if (remaining >= x)
            {
                rest(x, cursor, k);
                step = x;
                if (x == 0.25)
                    k += 1;
                else if (x == 0.5)
                    k += 2;
            }
            else
                continue;
            cursor += step;
            remaining -= step;
        }
    }

    // r and cursor are references, so the caller goes on from what is left. An r of 5/24 gives an
    // eighth, then a triplet rest for the remaining 1/12.
    void beatRestFill(double& r, double& cursor, int F)
    {
        for (double x : { 0.5, 0.25, 0.125, 0.0625 })
        {
            if (x <= r)
            {
                rest(x, cursor, F);
                cursor += x;
                r -= x;
            }
            if (SheetMusicLayout::near(r, eighthTriplet))
            {
                rest(eighthTriplet, cursor, F);
                cursor += eighthTriplet;
                r -= eighthTriplet;
            }
        }
    }

    void compoundRestFill(double remaining, double cursor)
    {
        // A hit at 0 alone in a 12/8 bar leaves 1.125 from 0.375 on: the 0.5 item moves the cursor
        // by 0.75 to 1.125, and a dotted quarter finishes the bar.
        for (double x : { 0.5, dottedQuarter, 0.25, 0.125, 0.0625 })
        {
            if (x > remaining)
                continue;
            rest(x, cursor, int(std::floor(cursor / dottedQuarter)) + 1);
            // The half stands for a dotted half.
            const double advance = x == 0.5 ? 0.75 : x;
            cursor += advance;
            remaining -= advance;
        }
    }

    int barIndex = 0;
    size_t barFirstItem = 0;
    Metre metre;
    double slotEnd = 0;
    double lastNext = 0;
    double filledTo = -1;
    std::optional<double> flamAnchor;

    // The note being laid out.
    const Midi* current = nullptr;
    double p = 0;
    int a = 0;
};

// The total order of the result: by position; at one position notes by song index, then rests in the
// order they were made.
struct ItemOrder
{
    bool operator()(const SheetMusicItem& x, const SheetMusicItem& y) const
    {
        if (x.position != y.position)
            return x.position < y.position;
        if (x.isNote() != y.isNote())
            return x.isNote();
        if (x.isNote())
            return x.midi->index < y.midi->index;
        return false;
    }
};

} // namespace

double SheetMusicLayout::positiveMod(double a, double b)
{
    const double r = std::fmod(a, b);
    return r < 0 ? r + b : r;
}

bool SheetMusicLayout::near(double value, double x) { return x - 0.01 < value && value < x + 0.01; }

SheetMusicLayout::Result SheetMusicLayout::layout(const Song& song)
{
    // Positive timestamps serve as bar ends: 0, 2 and 4 give the bars 0 to 2 and 2 to 4. They have
    // to ascend, because the note search resumes where the last bar stopped.
    std::vector<double> ends;
    for (double start : song.barTimestamps)
        if (start > 0)
            ends.push_back(start);

    // Drum notes in time order; each bar takes a contiguous run of them.
    std::vector<const Midi*> drumNotes;
    for (const Midi& midi : song.notes)
        if (midi.isDrumNote() && std::isfinite(midi.timestamp))
            drumNotes.push_back(&midi);
    std::stable_sort(drumNotes.begin(), drumNotes.end(),
        [](const Midi* x, const Midi* y) { return x->timestamp < y->timestamp; });

    Layouter layouter;
    Result result;
    std::vector<const Midi*> barNotes;
    std::vector<double> positions;
    auto firstInBar = drumNotes.begin();
    for (size_t k = 0; k < ends.size(); ++k)
    {
        const double S = k == 0 ? 0 : ends[k - 1];
        const double T = ends[k];
        firstInBar = std::lower_bound(firstInBar, drumNotes.end(), S - barEdge,
            [](const Midi* midi, double time) { return midi->timestamp < time; });
        auto end = std::lower_bound(firstInBar, drumNotes.end(), T - barEdge,
            [](const Midi* midi, double time) { return midi->timestamp < time; });
        barNotes.assign(firstInBar, end);
        const int bar = int(k);
        if (barNotes.empty())
        {
            layouter.addEmptyBar(bar);
            continue;
        }

        const TimeSignature* signature = nullptr;
        // The loop runs on after a match, so the last fitting entry in list order wins: the list
        // must be in time order, and a change inside the bar governs all of it.
        for (const TimeSignature& entry : song.timeSignatures)
            if (entry.time + signatureLead < T)
                signature = &entry;
        if (signature == nullptr)
        {
            result.error = QStringLiteral("Sheet music: no time signature before the end of bar %1 (%2 s)").arg(bar).arg(T);
            result.items = std::move(layouter.items);
            return result;
        }
        Metre metre;
        metre.numerator = signature->numerator;
        metre.denominator = signature->denominator;
        metre.sixEight = metre.numerator == 6 && metre.denominator == 8;
        metre.twelveEight = metre.numerator == 12 && metre.denominator == 8;
        metre.sixFour = metre.numerator == 6 && metre.denominator == 4;

        const double B = song.bpmAt ? song.bpmAt(S) : 120.0;
        positions.clear();
        // Seconds times B / 60 are quarters, and a fourth of that whole notes: 0.5 s at 120 is
        // 0.25. The tempo at the bar's start holds for the whole bar.
        for (const Midi* midi : barNotes)
            positions.push_back(round7((midi->timestamp - S) * B / 60 / 4));
        layouter.layBar(bar, barNotes, positions, metre);
    }

    result.items = std::move(layouter.items);
    // Positions count from each bar line and the bar is not compared, so a reader of one bar has
    // to select its items by bar.
    std::stable_sort(result.items.begin(), result.items.end(), ItemOrder {});
    return result;
}
