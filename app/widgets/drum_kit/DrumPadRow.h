#pragma once

#include "models/enums/ColoredDrumKitItemType.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

// One row of four finger pads with blank fillers on both sides; rows 0 and 2 sit half a pad and one gap
// further right than rows 1 and 3, the four rows together centred.
class DrumPadRow : public QWidget
{
    Q_OBJECT

public:
    using Pads = std::array<std::optional<ColoredDrumKitItemType>, 4>;

    struct Layout
    {
        int padSize = 0;
        qreal gap = 0;
        int blanksPerSide = 0;
        // The four pads' boxes, each with its gap around it, from the row's left edge.
        std::array<QRectF, 4> pads;
        // The boxes of the blank fillers on both sides, as far as the row shows them: the outermost may run on
        // under the row's edge, which cuts them.
        std::vector<QRectF> blanks;
        qreal height = 0;
    };

    // The row's layout for the width it is given and the window's height (both in points). The grid's height,
    // when it is given one, also bounds the pads so that its four rows fit it.
    static Layout layout(qreal availableWidth, qreal windowHeight, bool shifted, qreal gridHeight = unbounded);
    static int padSize(qreal availableWidth, qreal windowHeight, qreal gridHeight = unbounded);
    static constexpr qreal unbounded = 1e9;

    DrumPadRow(const Pads& pads, int row, const QStringList& labels, QWidget* parent = nullptr);

    // Lays the row out again for a new width or window height.
    void place(qreal availableWidth, qreal windowHeight, qreal gridHeight = unbounded);
    int row() const { return rowNumber; }

private:
    void rebuild(const Layout& layout);

    Pads pads;
    int rowNumber;
    QStringList labels;
    int builtPadSize = -1;
    int builtBlanks = -1;
};
