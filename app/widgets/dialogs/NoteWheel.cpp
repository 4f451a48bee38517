/*
 * Gives the wheel its row texts and height: row 0 reads "---", row 61 reads "60".
 */
#include "NoteWheel.h"

NoteWheel::NoteWheel(QWidget* parent) : SnappingWheel(rows, &NoteWheel::rowText, parent)
{
    setObjectName(QStringLiteral("noteWheel"));
    setFixedHeight(200);
}

QString NoteWheel::rowText(int row) { return row <= 0 ? QStringLiteral("---") : QString::number(row - 1); }
