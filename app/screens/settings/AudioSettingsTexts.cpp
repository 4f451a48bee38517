/*
 * Formats sample counts and latencies as text, and finds the size behind a menu entry by building
 * the same texts again.
 */
#include "AudioSettingsTexts.h"

namespace AudioSettingsTexts {

// The count is widened before multiplying, since the product would overflow a 32-bit int from
// 21475 samples on.
QString bufferMilliseconds(int samples)
{
    // In whole hundredths, so the cut and the shortest form are exact.
    const long long hundredths = static_cast<long long>(samples) * 100000 / 44100;
    // For 512 samples the hundredths are 1160: whole is 11 and fraction 60, whose last zero is
    // dropped to give "11.6".
    const long long whole = hundredths / 100;
    const long long fraction = hundredths % 100;
    if (fraction % 10 == 0)
        return QStringLiteral("%1.%2").arg(whole).arg(fraction / 10);
    // The padding keeps the leading zero: 48 samples give 108 hundredths and so "1.08", not "1.8".
    return QStringLiteral("%1.%2").arg(whole).arg(fraction, 2, 10, QLatin1Char('0'));
}

QString bufferSizeEntry(int samples, const AppLocalizations& texts)
{
    return texts.samplesTitle(samples) + QStringLiteral(" (") + bufferMilliseconds(samples) + QStringLiteral(" ms) ")
        + (samples == 512 ? texts.defaultTitle() : QString());
}

QStringList bufferSizeEntries(const QList<int>& sizes, const AppLocalizations& texts)
{
    QStringList entries;
    entries.reserve(sizes.size());
    for (const int size : sizes)
        entries << bufferSizeEntry(size, texts);
    return entries;
}

std::optional<int> sizeForEntry(const QString& entry, const QList<int>& sizes, const AppLocalizations& texts)
{
    // The list has one entry per size in the same order, so an entry's index is also the index of
    // its size.
    const qsizetype at = bufferSizeEntries(sizes, texts).indexOf(entry);
    if (at < 0)
        return std::nullopt;
    return sizes[at];
}

// Pads 5 with two blanks and 25 with one; a number of four digits is not cut.
QString latencyLabel(int milliseconds)
{
    return QString::number(milliseconds).rightJustified(3, QChar(0x202F)) + QStringLiteral(" ms");
}

} // namespace AudioSettingsTexts
