#pragma once

#include <QString>

// The judgement of one entry of a run, in the order the server and the summary know them.
enum class TimingAccuracy
{
    missed,
    early,
    perfect,
    late,
    misplayed,
};

// The text an upload carries: "Missed", "Early", "Perfect", "Late", "Misplayed".
inline QString timingAccuracyText(TimingAccuracy accuracy)
{
    switch (accuracy)
    {
    case TimingAccuracy::missed: return QStringLiteral("Missed");
    case TimingAccuracy::early: return QStringLiteral("Early");
    case TimingAccuracy::perfect: return QStringLiteral("Perfect");
    case TimingAccuracy::late: return QStringLiteral("Late");
    case TimingAccuracy::misplayed: break;
    }
    return QStringLiteral("Misplayed");
}
