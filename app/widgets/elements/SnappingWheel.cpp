/*
 * Keeps one current row, and turns wheel, key and drag input into whole-row moves that meet in
 * step, which stops at both ends and emits rowChosen only when the row really changes. setRow and
 * setRowCount change the same state silently. Painting draws the current row in the middle and its
 * neighbours around it, asking the text function for each visible row.
 */
#include "SnappingWheel.h"

#include "utils/styles/Theme.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

SnappingWheel::SnappingWheel(int rowCount, RowText text, QWidget* parent)
    : QWidget(parent), count(std::max(rowCount, 1)), rowText(std::move(text))
{
    setFocusPolicy(Qt::StrongFocus);
}

void SnappingWheel::setRow(int row)
{
    current = std::clamp(row, 0, count - 1);
    update();
}

void SnappingWheel::setRowCount(int rows)
{
    // At least one row is kept, so the range 0 to count - 1 given to clamp is never inverted.
    count = std::max(rows, 1);
    setRow(current);
}

void SnappingWheel::step(int by)
{
    const int next = std::clamp(current + by, 0, count - 1);
    if (next == current)
        return;
    current = next;
    update();
    emit rowChosen(current);
}

void SnappingWheel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal middle = height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 18));
    painter.drawRoundedRect(QRectF(8, middle - rowHeight / 2.0, width() - 16, rowHeight), 8, 8);
    const TextStyle& style = Theme::text(Theme::TextRole::titleMedium);
    painter.setFont(style.font());
    // Rounded up so that partly visible rows are drawn too: at a height of 200, 100 / 30 gives 4
    // rows each way.
    const int reach = int(std::ceil(middle / rowHeight));
    for (int offset = -reach; offset <= reach; ++offset)
    {
        const int row = current + offset;
        if (row < 0 || row >= count)
            continue;
        QColor colour = style.color;
        colour.setAlphaF(std::max(0.0, 1.0 - std::abs(offset) * 0.28));
        painter.setPen(colour);
        painter.drawText(QRectF(0, middle - rowHeight / 2.0 + offset * rowHeight, width(), rowHeight), Qt::AlignCenter, rowText(row));
    }
}

void SnappingWheel::wheelEvent(QWheelEvent* event)
{
    // One row per notch; a fine touchpad adds up to a notch first.
    wheelRest += event->angleDelta().y();
    // The remainder carries over between events: three deltas of 50 make 150, which moves one row
    // and leaves 30. The step comes before the subtraction because it reads the sign.
    while (std::abs(wheelRest) >= 120)
    {
        step(wheelRest > 0 ? -1 : 1);
        wheelRest -= wheelRest > 0 ? 120 : -120;
    }
    event->accept();
}

void SnappingWheel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Up)
        step(-1);
    else if (event->key() == Qt::Key_Down)
        step(1);
    else if (event->key() == Qt::Key_PageUp)
        step(-5);
    else if (event->key() == Qt::Key_PageDown)
        step(5);
    else
    {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SnappingWheel::mousePressEvent(QMouseEvent* event)
{
    dragStart = event->position().y();
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

void SnappingWheel::mouseMoveEvent(QMouseEvent* event)
{
    const qreal moved = event->position().y() - dragStart;
    // The cast drops the fraction: 70 points down is 2 rows, and the start moves on by 60, so the
    // other 10 count towards the next row.
    const int rowsMoved = int(moved / rowHeight);
    if (rowsMoved != 0)
    {
        step(-rowsMoved); // dragging down shows the rows above
        dragStart += rowsMoved * rowHeight;
    }
    event->accept();
}
