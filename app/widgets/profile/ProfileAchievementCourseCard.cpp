/*
 * Paints a rounded white box behind whatever the caller puts into its layout, and outlines it in
 * gold if it was built golden.
 */
#include "ProfileAchievementCourseCard.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

ProfileAchievementCourseCard::ProfileAchievementCourseCard(bool goldBorder, QWidget* parent)
    : QWidget(parent), golden(goldBorder), column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("achievementCourseCard"));
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(0);
}

void ProfileAchievementCourseCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A pen is centred on its path, so the box shrinks by half its width, 3 / 2 = 1.5, to keep the
    // outline inside the widget.
    const qreal inset = golden ? goldBorderWidth / 2 : 0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    QPainterPath path;
    path.addRoundedRect(box, cornerRadius, cornerRadius);
    painter.fillPath(path, Qt::white);
    if (golden)
        painter.strokePath(path, QPen(gold, goldBorderWidth));
}
