#pragma once

#include <QWidget>

// A wheel picker of the 129 note rows ("---", then 0 to 127), 30 points a row, that always rests on one row:
// the mouse wheel and the arrow keys move it a row at a time, a drag row by row.
class NoteWheel : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowHeight = 30;
    static constexpr int rows = 129;

    explicit NoteWheel(QWidget* parent = nullptr);

    int row() const { return current; }
    // Moves the wheel without telling (a slot was selected).
    void setRow(int row);
    static QString rowText(int row);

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

    int current = 0;
    int wheelRest = 0;
    qreal dragStart = 0;
};
