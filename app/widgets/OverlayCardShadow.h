#pragma once

#include "utils/painters/BoxShadow.h"

#include <QPointer>
#include <QWidget>

#include <functional>

// The soft shadow of a floating card, painted by a sibling below the card so the card's own widget stays
// exactly the size of the card (a shadow inside it would catch clicks meant for the page). It follows the
// card's geometry and visibility and lets every click through.
class OverlayCardShadow : public QWidget
{
    Q_OBJECT
public:
    using ShapeOf = std::function<QPainterPath(const QRectF& card)>;

    OverlayCardShadow(QWidget* card, BoxShadow shadow, ShapeOf shape);

    void setOpacity(double value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
    int spread() const;

    QPointer<QWidget> card;
    BoxShadow shadow;
    ShapeOf shape;
    double opacity = 1;
};
