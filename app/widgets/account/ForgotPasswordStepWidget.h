#pragma once

#include "models/enums/ForgotPasswordStep.h"

#include <QWidget>

class QLabel;
class Tween;

// The three-step marker of the forgotten-password page: three circles joined by a line, a dot that glides
// to the current step's circle, and the step's label under it.
class ForgotPasswordStepWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int margin = 16;
    static constexpr int circleSize = 8;
    static constexpr int glideMs = 300;
    static inline const QColor colour { 0xFF464646 };

    explicit ForgotPasswordStepWidget(ForgotPasswordStep step, QWidget* parent = nullptr);

    void setStep(ForgotPasswordStep step);
    ForgotPasswordStep step() const { return current; }
    // The dot's left edge for a step, from the row's left edge, at a width that includes both margins.
    static qreal dotLeft(ForgotPasswordStep step, qreal availableWidth);
    // Where the dot is drawn now.
    qreal currentDotLeft() const;
    QLabel* label() const { return stepLabel; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refreshLabel();

    ForgotPasswordStep current;
    qreal from = 0;
    qreal to = 0;
    Tween* glide = nullptr;
    QLabel* stepLabel = nullptr;
};
