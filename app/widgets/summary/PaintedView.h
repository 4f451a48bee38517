#pragma once

#include <QWidget>

#include <functional>

// A widget that hands its whole area to a painter function: the summaries' graphs are painters that hold
// no widget, and this is where they meet one.
class PaintedView : public QWidget
{
    Q_OBJECT
public:
    using Paint = std::function<void(QPainter&, QSizeF)>;

    explicit PaintedView(Paint paint, QWidget* parent = nullptr) : QWidget(parent), paint(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Paint paint;
};
