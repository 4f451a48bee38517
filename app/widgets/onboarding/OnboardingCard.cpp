/*
 * Paints a white rounded rectangle over its whole area and, when asked to clip, uses the same
 * outline as the widget's mask.
 */
#include "OnboardingCard.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath roundedShape(const QRect& area)
{
    QPainterPath shape;
    shape.addRoundedRect(QRectF(area), OnboardingCard::cornerRadius, OnboardingCard::cornerRadius);
    return shape;
}

} // namespace

OnboardingCard::OnboardingCard(bool clipsChildren, QWidget* parent) : QWidget(parent), clips(clipsChildren)
{
    setObjectName(QStringLiteral("onboardingCard"));
}

void OnboardingCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedShape(rect()), Qt::white);
}

void OnboardingCard::resizeEvent(QResizeEvent*)
{
    // The mask is a fixed region, so it has to be rebuilt for each new size.
    if (clips)
        setMask(QRegion(roundedShape(rect()).toFillPolygon().toPolygon()));
}
