#pragma once

#include <QPointer>
#include <QWidget>

// Shows a widget scaled: the content is laid out at its own size, kept out of sight, and painted through
// a scale at a given place each time this transparent layer repaints.
class ScaledWidgetLayer : public QWidget
{
    Q_OBJECT
public:
    ScaledWidgetLayer(QWidget* content, QWidget* parent);

    // The content's top centre in this layer's coordinates, and its scale.
    void place(QPointF topCentre, double scale);
    QWidget* content() const { return inner; }
    QRectF contentRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<QWidget> inner;
    QPointF anchor;
    double factor = 1;
};
