/*
 * Draws the accent circles and turns a mouse release on one into an accent index for the callback.
 * Cell geometry derives from the current width, and painting and hit testing share cellCentre, so
 * a circle is clicked where it is drawn. A click changes nothing here: the mark moves only when
 * setSelection is called with the new accent.
 */
#include "ThemeColorGrid.h"

#include "models/provider/AppearanceModel.h"
#include "widgets/elements/RenderInnerShadow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

ThemeColorGrid::ThemeColorGrid(std::function<void(int)> chosen, QWidget* parent) : QWidget(parent), onChosen(std::move(chosen))
{
    setObjectName(QStringLiteral("themeColorGrid"));
    setFixedHeight(gridHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

std::optional<int> ThemeColorGrid::accentForCell(int cell)
{
    // Cell 7 has no accent, so the cells after it shift down by one: cell 6 gives 6, cell 8 gives
    // 7 and cell 13 gives 12.
    if (cell < 0 || cell >= cellCount || cell == cellsPerRow)
        return std::nullopt;
    return cell < cellsPerRow ? cell : cell - 1;
}

std::optional<QColor> ThemeColorGrid::cellColor(int cell, AppearanceType type)
{
    const std::optional<int> index = accentForCell(cell);
    if (!index)
        return std::nullopt;
    // Only index 0 depends on the appearance; the accent colours are the same in both.
    if (*index == 0)
        return type == AppearanceType::dark ? QColor(Qt::black) : QColor(Qt::white);
    return AppearanceModel::accentColor(*index);
}

void ThemeColorGrid::setSelection(AppearanceType newType, int newAccent)
{
    type = newType;
    accent = newAccent;
    update();
}

qreal ThemeColorGrid::cellSize() const { return width() / static_cast<qreal>(cellsPerRow); }

// Column and row come from the remainder and the integer quotient. At a width of 336 a cell is 48
// wide, so cell 9 (column 2, row 1) has its centre at (120, 72).
QPointF ThemeColorGrid::cellCentre(int cell) const
{
    const qreal size = cellSize();
    return { (cell % cellsPerRow + 0.5) * size, (cell / cellsPerRow + 0.5) * size };
}

std::optional<int> ThemeColorGrid::cellAt(QPointF position) const
{
    const qreal size = cellSize();
    // An x at or past the right edge must be refused here, because the formula below would count
    // it as the first cell of the next row. A y below the second row gives a cell of 14 or more
    // and is caught by the last check. The size test also prevents a division by zero at width 0.
    if (size <= 0 || position.x() < 0 || position.y() < 0 || position.x() >= width())
        return std::nullopt;
    const int cell = static_cast<int>(position.y() / size) * cellsPerRow + static_cast<int>(position.x() / size);
    return cell < cellCount ? std::optional<int>(cell) : std::nullopt;
}

void ThemeColorGrid::mouseReleaseEvent(QMouseEvent* event)
{
    const std::optional<int> cell = cellAt(event->position());
    if (!cell)
        return;
    // Only the circle answers, not the rest of its cell.
    if (QLineF(event->position(), cellCentre(*cell)).length() > circleSize / 2)
        return;
    if (const std::optional<int> index = accentForCell(*cell); index && onChosen)
        onChosen(*index);
}

void ThemeColorGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (int cell = 0; cell < cellCount; ++cell)
    {
        const std::optional<QColor> colour = cellColor(cell, type);
        if (!colour)
            continue;
        const QPointF centre = cellCentre(cell);
        painter.setBrush(*colour);
        painter.drawEllipse(centre, circleSize / 2, circleSize / 2);
        // The rest of the loop body draws the mark, so it runs only for the chosen cell. An accent
        // that no cell has leaves the grid without a mark.
        if (accentForCell(cell) != accent)
            continue;
        // The mark is first drawn into an image of its own at device resolution, since the inner
        // shadow works on an image.
        QImage square(QSize(markSize, markSize) * devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
        square.setDevicePixelRatio(devicePixelRatioF());
        square.fill(Qt::transparent);
        {
            // The inner scope ends this painter before the shadow reads the image.
            QPainter squarePainter(&square);
            squarePainter.setRenderHint(QPainter::Antialiasing);
            QPainterPath shape;
            // A radius of 6 on a square of 12 makes the mark a full circle.
            shape.addRoundedRect(QRectF(0, 0, markSize, markSize), markSize / 2, markSize / 2);
            squarePainter.fillPath(shape, Qt::white);
        }
        RenderInnerShadow shadow;
        shadow.blur = 6;
        shadow.color = QColor(0, 0, 0, 41);
        shadow.dy = 3;
        painter.save();
        painter.translate(centre - QPointF(markSize / 2, markSize / 2));
        shadow.paint(painter, square);
        painter.restore();
    }
}
