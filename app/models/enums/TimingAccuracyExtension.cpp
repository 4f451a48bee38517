/*
 * Gives a judgement two texts: one from the passed catalogue for the learner, and one fixed for
 * logs, which stays the same in every language.
 */
#include "TimingAccuracyExtension.h"

#include "AppLocalizations.h"

QString timingAccuracyTranslatedName(TimingAccuracy accuracy, const AppLocalizations& texts)
{
    switch (accuracy)
    {
    case TimingAccuracy::missed: return texts.hitMissed();
    case TimingAccuracy::early: return texts.hitEarly();
    case TimingAccuracy::perfect: return texts.hitPerfect();
    case TimingAccuracy::late: return texts.hitLate();
    case TimingAccuracy::misplayed: break;
    }
    // Misplayed arrives here through its break, and so would a value outside the enumeration.
    return texts.hitMisplayed();
}

QString timingAccuracyDebugText(TimingAccuracy accuracy)
{
    switch (accuracy)
    {
    case TimingAccuracy::missed: return QStringLiteral("TimingAccuracy.missed");
    case TimingAccuracy::early: return QStringLiteral("TimingAccuracy.early");
    case TimingAccuracy::perfect: return QStringLiteral("TimingAccuracy.perfect");
    case TimingAccuracy::late: return QStringLiteral("TimingAccuracy.late");
    case TimingAccuracy::misplayed: break;
    }
    // The same fallback as in the translated name, so the two texts agree even on an out-of-range
    // value.
    return QStringLiteral("TimingAccuracy.misplayed");
}
