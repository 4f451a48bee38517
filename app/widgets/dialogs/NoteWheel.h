#pragma once

#include "widgets/elements/SnappingWheel.h"

// The wheel of the 129 note rows: "---", then 0 to 127.
class NoteWheel : public SnappingWheel
{
    Q_OBJECT
public:
    static constexpr int rows = 129;

    explicit NoteWheel(QWidget* parent = nullptr);

    static QString rowText(int row);
};
