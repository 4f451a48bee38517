/*
 * Paints the stacked translucent discs of the drum target from the largest to the smallest. The
 * step decides both the disc size and, through discArea, the point they share as a centre. paint
 * works in a square that starts at the origin, so the caller has to translate the painter to the
 * drum first.
 */
#include "OnboardingTargetCircles.h"

#include "models/classes/AssignmentStepContent.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRectF>

namespace {

const QColor fill(0x66, 0xB3, 0x2E, 102);
const QColor glow(0xFF8CFF78);
constexpr double glowOffset = 15;
constexpr double glowBlur = 15;

// Left, top, right insets of the area the discs are centred in.
QRectF discArea(AssignmentStepType step, QSizeF size)
{
    QRectF area(QPointF(), size);
    switch (step)
    {
    case AssignmentStepType::ride:
        // An inset moves the centre by half its amount, here 42 to the left and 28.5 down.
        return area.adjusted(0, 57, -84, 0);
    case AssignmentStepType::hiHat:
        return area.adjusted(57, 47, 0, 0);
    case AssignmentStepType::crash:
        return area.adjusted(30, 62, 0, 0);
    default:
        return area;
    }
}

} // namespace

QPointF OnboardingTargetCircles::centre(QSizeF size) const { return discArea(step, size).center(); }

double OnboardingTargetCircles::discDiameter(AssignmentStepType step, int index)
{
    // Dividing by 4.0 keeps the fraction; an integer division would give every disc the full
    // height.
    return AssignmentStepContent::targetHeight(step) * (1 - index / 4.0);
}

void OnboardingTargetCircles::paint(QPainter& painter, QSizeF size) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addEllipse(QRectF(QPointF(), size));
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);
    const QPointF middle = centre(size);
    for (int index = 0; index < discCount; ++index)
    {
        const double radius = discDiameter(step, index) / 2;
        if (index > 0)
        {
            // The glow: a soft light disc a little below the disc.
            const QPointF glowCentre = middle + QPointF(0, glowOffset);
            QRadialGradient soft(glowCentre, radius + glowBlur);
            QColor edge = glow;
            edge.setAlpha(0);
            QColor core = glow;
            core.setAlpha(90);
            soft.setColorAt(0, core);
            // The core colour holds up to the disc's own radius and fades over the last 15 points;
            // for radius 45 this stop is at 0.75.
            soft.setColorAt(radius / (radius + glowBlur), core);
            soft.setColorAt(1, edge);
            painter.setBrush(soft);
            painter.drawEllipse(glowCentre, radius + glowBlur, radius + glowBlur);
        }
        // The discs overlap, so the green grows denser towards the middle.
        painter.setBrush(fill);
        painter.drawEllipse(middle, radius, radius);
    }
    painter.restore();
}
