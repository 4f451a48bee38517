/*
 * Paints a face's background and then the brush taken from its adopted page, with a clip effect
 * rounding the result. Adoption moves the fill from page to face, so it is painted once.
 */
#include "RoundedFace.h"

#include <QPainter>

RoundedFace::RoundedFace(const QColor& background, qreal radius, RoundedClipEffect::Corners corners, QWidget* parent)
    : QWidget(parent), background(background)
{
    if (radius > 0 && background.alpha() > 0)
        setGraphicsEffect(new RoundedClipEffect(radius, corners, this));
}

void RoundedFace::adopt(QWidget* page)
{
    if (!page->autoFillBackground())
        return;
    pageBackground = page->palette().brush(page->backgroundRole());
    page->setAutoFillBackground(false);
}

void RoundedFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Background first, so a translucent page brush blends over it.
    if (background.alpha() > 0)
        painter.fillRect(rect(), background);
    if (pageBackground.style() != Qt::NoBrush)
        painter.fillRect(rect(), pageBackground);
}
