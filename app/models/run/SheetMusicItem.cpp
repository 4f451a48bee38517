/*
 * Builds a debug line for one notation item, filling the placeholders in numeric order and writing
 * null where a rest has no note.
 */
#include "SheetMusicItem.h"

#include "models/enums/RunEnumDebugTexts.h"

QString SheetMusicItem::debugText() const
{
    return QStringLiteral("%1, duration: %2, position: %3, bar: %4, beat: %5 note: %6, flam, %7")
        .arg(sheetMusicTypeDebugText(type))
        .arg(duration)
        .arg(position)
        .arg(bar)
        .arg(beat)
        .arg(midi ? QString::number(midi->note) : QStringLiteral("null"))
        .arg(flam ? QStringLiteral("true") : QStringLiteral("false"));
}
