/*
 * Turns a marker's note number into display text and tells which markers open a section. The
 * overloads without a texts argument fetch the shared catalogue and pass it on, and the jazz names
 * replace two results before falling back on the ordinary name. The methods only read the note, so
 * their order of use is free.
 */
#include "Midi.h"

#include "AppLocalizations.h"
#include "utils/AppLocalization.h"

#include <cmath>

bool Midi::isSectionStart() const
{
    // The remainder test picks 1, 4, 7 and so on; 25 also fits it, hence its own exclusion, and
    // the lower bound keeps out negative numbers such as -2, whose remainder is 0 too.
    return note <= lastMarkerNote && note != transitionNote && note >= 1 && (note - 1) % 3 == 0;
}

QString Midi::noteName(const AppLocalizations& texts) const
{
    switch (note)
    {
    case 1: return texts.sectionIntro();
    case 2: return texts.sectionIntroLoop();
    case 3: return texts.sectionIntroFills();
    case 4: return texts.sectionVerse();
    case 5: return texts.sectionVerseLoop();
    case 6: return texts.sectionVerseFills();
    case 7: return texts.sectionPreChorus();
    case 8: return texts.sectionPreChorusLoop();
    case 9: return texts.sectionPreChorusFills();
    case 10: return texts.sectionChorus();
    case 11: return texts.sectionChorusLoop();
    case 12: return texts.sectionChorusFills();
    case 13: return texts.sectionPostChorus();
    case 14: return texts.sectionPostChorusLoop();
    case 15: return texts.sectionPostChorusFills();
    case 16: return texts.sectionBridge();
    case 17: return texts.sectionBridgeLoop();
    case 18: return texts.sectionBridgeFills();
    case 19: return texts.sectionInstrumental();
    case 20: return texts.sectionInstrumentalLoop();
    case 21: return texts.sectionInstrumentalFills();
    case 22: return texts.sectionOutro();
    case 23: return texts.sectionOutroLoop();
    case 24: return texts.sectionOutroFills();
    case transitionNote: return texts.sectionTransition();
    default: return {};
    }
}

QString Midi::noteName() const
{
    return noteName(AppLocalization::instance());
}

QString Midi::noteNameJazz(const AppLocalizations& texts) const
{
    // Only the plain chorus (10) and bridge (16) markers change; 11, 12, 17 and 18 keep the
    // catalogue name.
    if (note == 10)
        return QStringLiteral("A");
    if (note == 16)
        return QStringLiteral("B");
    return noteName(texts);
}

QString Midi::noteNameJazz() const
{
    return noteNameJazz(AppLocalization::instance());
}

QString Midi::timeStampFormatted() const
{
    // Truncating drops the fraction, so 75.9 seconds gives 75 and then 01:15; from 100 minutes on
    // the first field grows wider.
    const auto seconds = static_cast<long long>(std::trunc(timestamp));
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString Midi::getSectionLetter(int index, bool jazz) const
{
    // Index 0 gives A and 2 gives C; 0 to 25 stays within the alphabet.
    if (!jazz)
        return QString(QChar(u'A' + index));
    switch (note)
    {
    case 1: return QStringLiteral("I");
    case 4: return QStringLiteral("C");
    case 10: return QStringLiteral("A");
    case 16: return QStringLiteral("B");
    case 22: return QStringLiteral("O");
    default: return QStringLiteral("-");
    }
}

QString Midi::debugText() const
{
    return QStringLiteral("Midi{index: %1, timestamp: %2, duration: %3, note: %4, velocity: %5}")
        .arg(index)
        .arg(timestamp)
        .arg(duration)
        .arg(note)
        .arg(velocity);
}
