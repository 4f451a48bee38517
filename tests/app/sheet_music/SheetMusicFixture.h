#pragma once

#include "models/run/SheetMusicItem.h"
#include "models/run/SheetMusicLayout.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace sheet_test {

// Songs at 120 bpm: a whole note lasts 2 s, so a position p (in whole notes) of bar k sounds at
// (bar start + p) × 2 s.
constexpr double secondsPerWhole = 2.0;

struct Placed
{
    double position = 0; // whole notes from the bar line
    int note = 38;
    int velocity = 90;
};

struct SongBuilder
{
    std::vector<Midi> notes;
    std::vector<TimeSignature> signatures;
    std::vector<double> bars { 0 };
    double barStart = 0; // whole notes

    // Appends a bar of the metre with these notes.
    SongBuilder& bar(int numerator, int denominator, const std::vector<Placed>& placed)
    {
        const double start = barStart * secondsPerWhole;
        if (signatures.empty() || signatures.back().numerator != numerator || signatures.back().denominator != denominator)
            signatures.push_back({ start, numerator, denominator });
        for (const Placed& p : placed)
            notes.push_back({ .index = int(notes.size()), .timestamp = start + p.position * secondsPerWhole,
                .duration = 0.1, .note = p.note, .velocity = p.velocity });
        barStart += double(numerator) / denominator;
        bars.push_back(barStart * secondsPerWhole);
        return *this;
    }

    SheetMusicLayout::Result layout() const
    {
        return SheetMusicLayout::layout({ .notes = notes, .timeSignatures = signatures, .barTimestamps = bars,
            .bpmAt = [](double) { return 120.0; } });
    }
};

// "N0.25@0:0" is a quarter note at the bar line in beat 0, "R" a rest, a trailing "F" a flam.
inline QString brief(const SheetMusicItem& item)
{
    return QStringLiteral("%1%2@%3:%4%5")
        .arg(item.isNote() ? QLatin1Char('N') : QLatin1Char('R'))
        .arg(QString::number(item.duration, 'g', 4), QString::number(item.position, 'g', 4))
        .arg(item.beat)
        .arg(item.flam ? QStringLiteral("F") : QString());
}

inline QString brief(const std::vector<SheetMusicItem>& items, int bar = -1)
{
    QStringList parts;
    for (const SheetMusicItem& item : items)
        if (bar < 0 || item.bar == bar)
            parts << brief(item);
    return parts.join(QLatin1Char(' '));
}

} // namespace sheet_test
