#pragma once

#include "models/run/SummaryDynamicConsistency.h"

#include <QWidget>

#include <functional>

class Tween;

// The ring chart of the dynamics panel's always-open form: a white dish pressed into the card, a raised
// disc inside it, and over both the hands and feet rings, which grow in once after the card opens.
class DynamicConsistencyGraph : public QWidget
{
    Q_OBJECT
public:
    static constexpr int side = 167;
    static constexpr int revealMs = 400;
    static constexpr int revealDelayMs = 600;

    // Paints the two rings for a progress; the ring painter of the dynamics meters fills it.
    using RingPainter = std::function<void(QPainter&, QSizeF, const SummaryDynamicConsistencyItem& hands,
        const SummaryDynamicConsistencyItem& feet, double progress)>;
    static RingPainter& ringPainter();

    explicit DynamicConsistencyGraph(SummaryDynamicConsistency record, QWidget* parent = nullptr);

    double revealValue() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SummaryDynamicConsistency record;
    Tween* reveal;
};
