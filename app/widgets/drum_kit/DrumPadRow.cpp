#include "DrumPadRow.h"

#include "DrumPadWidget.h"

#include <algorithm>
#include <cmath>

namespace {

// A pad's gap on each side, as a share of its size.
constexpr qreal gapShare = 8 / 158.0;

} // namespace

int DrumPadRow::padSize(qreal availableWidth, qreal windowHeight, qreal gridHeight)
{
    const qreal byWidthAndWindow = std::min(availableWidth - 100, 5 * std::min((windowHeight - 350) / 4, 158.0)) / 5;
    // A row is a pad and its two gaps high; four of them stay within the grid rather than overlap or be cut.
    const qreal byGrid = gridHeight / 4 / (1 + 2 * gapShare);
    const qreal bound = std::min(byWidthAndWindow, byGrid);
    // A window too small for pads gives empty pads, never a negative size.
    return std::max(0, static_cast<int>(bound));
}

DrumPadRow::Layout DrumPadRow::layout(qreal availableWidth, qreal windowHeight, bool shifted, qreal gridHeight)
{
    Layout result;
    result.padSize = padSize(availableWidth, windowHeight, gridHeight);
    result.gap = result.padSize * gapShare;
    const qreal cell = result.padSize + 2 * result.gap;
    result.height = cell;
    if (cell <= 0)
        return result;
    const int places = static_cast<int>(std::ceil(availableWidth / cell));
    result.blanksPerSide = (places - 4) / 2 + 1;
    // Rows 0 and 2 stand half a pad and a gap right of rows 1 and 3. The offset is split between them, so the
    // four rows together are centred and every row keeps room for fillers on both sides, also where the grid
    // is little wider than its pads.
    const qreal stagger = (result.padSize / 2.0 + result.gap) / 2;
    const qreal side = (availableWidth - 4 * cell) / 2;
    const qreal leftBox = side + (shifted ? stagger : -stagger);
    for (int i = 0; i < 4; ++i)
        result.pads[i] = QRectF(leftBox + i * cell, 0, cell, cell);
    // Blank pads fill the box on the left from its right edge and the box on the right from its left edge, and
    // run on under the row's edges: every row, shifted or not, is framed by fillers on both sides. Those the
    // edge hides altogether are left out.
    const qreal gap = result.gap;
    const auto shows = [availableWidth, gap](const QRectF& box) {
        return box.right() - gap >= 1 && box.left() + gap <= availableWidth - 1;
    };
    for (int i = 1; i <= result.blanksPerSide; ++i)
        if (const QRectF box(leftBox - i * cell, 0, cell, cell); shows(box))
            result.blanks.push_back(box);
    const qreal rightStart = leftBox + 4 * cell;
    for (int i = 0; i < result.blanksPerSide; ++i)
        if (const QRectF box(rightStart + i * cell, 0, cell, cell); shows(box))
            result.blanks.push_back(box);
    return result;
}

DrumPadRow::DrumPadRow(const Pads& rowPads, int row, const QStringList& keyLabels, QWidget* parent)
    : QWidget(parent), pads(rowPads), rowNumber(row), labels(keyLabels)
{
    setObjectName(QStringLiteral("drumPadRow%1").arg(row));
}

void DrumPadRow::place(qreal availableWidth, qreal windowHeight, qreal gridHeight)
{
    const Layout l = layout(availableWidth, windowHeight, rowNumber % 2 == 0, gridHeight);
    setFixedSize(qRound(availableWidth), qRound(l.height));
    if (l.padSize != builtPadSize || static_cast<int>(l.blanks.size()) != builtBlanks)
        rebuild(l);
    const auto children = findChildren<DrumPadWidget*>(Qt::FindDirectChildrenOnly);
    const qreal g = l.gap;
    int blank = 0;
    int pad = 0;
    for (DrumPadWidget* child : children)
    {
        const bool isBlank = child->property("blank").toBool();
        const QRectF box = isBlank ? l.blanks[blank++] : l.pads[pad++];
        child->setGeometry(box.adjusted(g, g, -g, -g).toRect());
        // The filler surface fades out over the outermost pad's width on either side.
        if (isBlank)
            child->setFade({ -child->x() * 1.0, width() - child->x() * 1.0, l.padSize + 2 * g });
    }
}

void DrumPadRow::rebuild(const Layout& l)
{
    qDeleteAll(findChildren<DrumPadWidget*>(Qt::FindDirectChildrenOnly));
    for (int i = 0; i < 4; ++i)
    {
        const int position = rowNumber * 4 + i;
        const std::optional<QString> label
            = position < labels.size() ? std::optional<QString>(labels[position]) : std::nullopt;
        auto* pad = new DrumPadWidget(pads[i], l.padSize, label, this);
        pad->show();
    }
    for (size_t i = 0; i < l.blanks.size(); ++i)
    {
        auto* blank = new DrumPadWidget(std::nullopt, l.padSize, std::nullopt, this);
        blank->setProperty("blank", true);
        // The filler surface runs on under the row's edges.
        blank->setProperty("mayOverhang", true);
        blank->setObjectName("blankPad");
        blank->show();
    }
    builtPadSize = l.padSize;
    builtBlanks = static_cast<int>(l.blanks.size());
}
