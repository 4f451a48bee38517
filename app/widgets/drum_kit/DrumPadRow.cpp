#include "DrumPadRow.h"

#include "DrumPadWidget.h"

#include <algorithm>
#include <cmath>

int DrumPadRow::padSize(qreal availableWidth, qreal windowHeight)
{
    const qreal bound = std::min(availableWidth - 100, 5 * std::min((windowHeight - 350) / 4, 158.0)) / 5;
    // A window too small for pads gives empty pads, never a negative size.
    return std::max(0, static_cast<int>(bound));
}

DrumPadRow::Layout DrumPadRow::layout(qreal availableWidth, qreal windowHeight, bool shifted)
{
    Layout result;
    result.padSize = padSize(availableWidth, windowHeight);
    result.gap = result.padSize / 158.0 * 8;
    const qreal cell = result.padSize + 2 * result.gap;
    result.height = cell;
    if (cell <= 0)
        return result;
    const int places = static_cast<int>(std::ceil(availableWidth / cell));
    result.blanksPerSide = (places - 4) / 2 + 1;
    const qreal shift = shifted ? result.padSize / 2.0 + result.gap : 0;
    const qreal side = (availableWidth - 4 * cell) / 2;
    const qreal leftBox = side + shift;
    for (int i = 0; i < 4; ++i)
        result.pads[i] = QRectF(leftBox + i * cell, 0, cell, cell);
    // Blank pads fill the box on the left from its right edge and the box on the right from its left edge.
    for (int i = 1; i <= result.blanksPerSide; ++i)
        result.blanks.push_back(QRectF(leftBox - i * cell, 0, cell, cell));
    const qreal rightStart = leftBox + 4 * cell;
    for (int i = 0; i < result.blanksPerSide; ++i)
        result.blanks.push_back(QRectF(rightStart + i * cell, 0, cell, cell));
    return result;
}

DrumPadRow::DrumPadRow(const Pads& rowPads, int row, const QStringList& keyLabels, QWidget* parent)
    : QWidget(parent), pads(rowPads), rowNumber(row), labels(keyLabels)
{
    setObjectName(QStringLiteral("drumPadRow%1").arg(row));
}

void DrumPadRow::place(qreal availableWidth, qreal windowHeight)
{
    const Layout l = layout(availableWidth, windowHeight, rowNumber % 2 == 0);
    setFixedSize(qRound(availableWidth), qRound(l.height));
    if (l.padSize != builtPadSize || l.blanksPerSide != builtBlanks)
        rebuild(l);
    const auto children = findChildren<DrumPadWidget*>(Qt::FindDirectChildrenOnly);
    const qreal g = l.gap;
    int blank = 0;
    int pad = 0;
    for (DrumPadWidget* child : children)
    {
        const QRectF box = child->property("blank").toBool() ? l.blanks[blank++] : l.pads[pad++];
        child->setGeometry(box.adjusted(g, g, -g, -g).toRect());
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
        blank->setObjectName("blankPad");
        blank->show();
    }
    builtPadSize = l.padSize;
    builtBlanks = l.blanksPerSide;
}
