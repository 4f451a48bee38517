/*
 * Turns a zero-based step and a step count into a painted row of segments; setting either one
 * repaints it.
 */
#include "SurveyProgressWidget.h"

#include <QPainter>

#include <algorithm>

SurveyProgressWidget::SurveyProgressWidget(QWidget* parent) : QWidget(parent) { setFixedHeight(barHeight); }

void SurveyProgressWidget::setProgress(int step, int steps)
{
    current = step;
    // At least one segment, because painting divides the width by this count.
    count = std::max(1, steps);
    update();
}

// Step 2 of 5 fills 3 segments; a step of -1 fills none.
int SurveyProgressWidget::filledSegments() const { return std::clamp(current + 1, 0, count); }

void SurveyProgressWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const qreal width = qreal(this->width()) / count;
    for (int i = 0; i < count; ++i)
    {
        painter.setBrush(i <= current ? reachedColour : openColour);
        painter.drawRoundedRect(QRectF(i * width + 3, 0, std::max<qreal>(0, width - 6), barHeight), 5, 5);
    }
}
