#pragma once

#include <QWidget>

#include <functional>

// A wheel picker over a list of rows, 30 points a row, that always rests on one row: the mouse wheel and the
// arrow keys move it a row at a time, a drag row by row. The rows are numbered from 0; their texts come from
// a function, so long or changing lists (a month's days) cost nothing to set.
class SnappingWheel : public QWidget
{
    Q_OBJECT
public:
    using RowText = std::function<QString(int row)>;

    static constexpr int rowHeight = 30;

    SnappingWheel(int rowCount, RowText text, QWidget* parent = nullptr);

    int row() const { return current; }
    int rowCount() const { return count; }
    // Moves the wheel without telling (the caller set the value).
    void setRow(int row);
    // A new number of rows; the wheel stays on its row, or on the last one when that is gone, without telling.
    void setRowCount(int rows);
    QString textAt(int row) const { return rowText(row); }

    QSize sizeHint() const override { return { 120, 200 }; }

signals:
    // The user moved the wheel to a row.
    void rowChosen(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void step(int by);

    int count;
    RowText rowText;
    int current = 0;
    int wheelRest = 0;
    qreal dragStart = 0;
};
