#pragma once

#include "TambrixSlider.h"

#include <QStringList>

#include <array>

// The application's slider with four stops (0, 1/3, 2/3, 1) and a label under each: it only ever reports a
// stop, the one nearest to where it was moved (the earlier one on a tie).
class TambrixStepSlider : public TambrixSlider
{
    Q_OBJECT
public:
    static constexpr int sliderHeight = 44;
    static constexpr int labelInset = 16;
    static constexpr qreal tickRadius = 2;

    struct StepOptions
    {
        double value = 0;
        QStringList labels {};
        QColor trackColour = TambrixSlider::blue;
        QColor labelColour = QColor(0xFF4A4A4A);
        std::function<void(double)> onChanged {};
    };

    explicit TambrixStepSlider(StepOptions options, QWidget* parent = nullptr);

    static std::array<double, 4> stepValues();
    static double getClosestStepValue(double x);

    void setLabels(const QStringList& labels);
    void setLabelColour(const QColor& colour);
    const QStringList& labels() const { return labelTexts; }

    QSize sizeHint() const override;

protected:
    void moved(double value) override;
    QRectF paintBox() const override { return QRectF(0, 0, width(), sliderHeight); }
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList labelTexts;
    QColor labelColour;
};
