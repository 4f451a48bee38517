#pragma once

#include <QColor>
#include <QWidget>

// A rounded box of one colour behind its children: the white boxes of the streak and achievement cards.
class ActivityBox : public QWidget
{
    Q_OBJECT
public:
    explicit ActivityBox(QColor fill = Qt::white, qreal radius = 16, QWidget* parent = nullptr);
    void setFrame(QColor colour, qreal width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill;
    qreal radius;
    QColor frame;
    qreal frameWidth = 0;
};
