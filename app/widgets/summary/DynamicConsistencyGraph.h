#pragma once

#include "models/run/SummaryDynamicConsistency.h"
#include "utils/painters/DynamicConsistencyPainter.h"

#include <QWidget>

class Tween;

// The ring chart of the dynamics panel's always-open form: a white dish pressed into the card, a raised
// disc inside it, and over both the hands and feet rings, which grow in once after the card opens. The outer
// ring is stroked on the dish's edge, so the widget keeps half a stroke of room around the dish.
class DynamicConsistencyGraph : public QWidget
{
    Q_OBJECT
public:
    static constexpr int side = 167;
    static constexpr int ringOverhang = int(DynamicConsistencyPainter::strokeWidth / 2);
    static constexpr int revealMs = 400;
    static constexpr int revealDelayMs = 600;

    explicit DynamicConsistencyGraph(SummaryDynamicConsistency record, QWidget* parent = nullptr);

    double revealValue() const;
    // The dish's square in the widget.
    QRectF dishRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SummaryDynamicConsistency record;
    Tween* reveal;
};
