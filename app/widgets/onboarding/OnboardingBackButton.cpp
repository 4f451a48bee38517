/*
 * Draws a round translucent button with a chevron and places itself in its parent at a fixed size
 * and offset, without a layout.
 */
#include "OnboardingBackButton.h"

#include "utils/navigation/NavigationControls.h"
#include "utils/styles/Theme.h"

#include <QPainter>
#include <QPainterPath>

OnboardingBackButton::OnboardingBackButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("onboardingBackButton"));
    NavigationControls::mark(this);
    setCursor(Qt::PointingHandCursor);
    setFixedSize(side, side);
    move(inset, inset);
    // Puts it above the siblings that exist by now; one added later would lie over it.
    raise();
}

void OnboardingBackButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Opaque while held down, about 90 percent otherwise.
    painter.setBrush(QColor(255, 255, 255, isDown() ? 255 : 230));
    painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
    QPainterPath arrow;
    // In the 44-point square the centre is (22, 22), so the stroke runs (25, 14), (17, 22), (25,
    // 30).
    const QPointF centre = QRectF(rect()).center();
    arrow.moveTo(centre + QPointF(3, -8));
    arrow.lineTo(centre + QPointF(-5, 0));
    arrow.lineTo(centre + QPointF(3, 8));
    painter.setPen(QPen(Theme::darkGrey, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
}
