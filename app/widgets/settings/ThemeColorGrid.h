#pragma once

#include "models/enums/AppearanceType.h"

#include <QWidget>

#include <functional>
#include <optional>

// The accent colours of the appearance page: 14 square cells, seven to a row. Cell 0 is "no accent" (white
// in the light appearance, black in the dark one), cells 1 to 6 and 8 to 13 the twelve accent colours, and
// cell 7 stays empty so that each row starts on its own. The chosen colour carries a pressed-in mark.
class ThemeColorGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int cellsPerRow = 7;
    static constexpr int cellCount = 14;
    static constexpr int gridHeight = 200;
    static constexpr qreal circleSize = 32;
    static constexpr qreal markSize = 12;

    explicit ThemeColorGrid(std::function<void(int accent)> onChosen, QWidget* parent = nullptr);

    // The accent index a cell chooses; none for the empty cell or outside the grid.
    static std::optional<int> accentForCell(int cell);
    // The fill of a cell's circle; none for the empty cell.
    static std::optional<QColor> cellColor(int cell, AppearanceType type);

    void setSelection(AppearanceType type, int accent);
    // The centre of a cell in the widget.
    QPointF cellCentre(int cell) const;
    std::optional<int> cellAt(QPointF position) const;

    QSize sizeHint() const override { return { 7 * 48, gridHeight }; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    qreal cellSize() const;

    std::function<void(int)> onChosen;
    AppearanceType type = AppearanceType::light;
    int accent = 0;
};
