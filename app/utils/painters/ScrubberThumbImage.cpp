/*
 * Passes measuring and drawing on to ThumbImage, which is built from the stored picture for
 * painting.
 */
#include "ScrubberThumbImage.h"

#include "ThumbImage.h"

QSizeF ScrubberThumbImage::getPreferredSize() const { return ThumbImage::preferredSize(image); }

void ScrubberThumbImage::paint(QPainter& painter, QPointF centre) const
{
    ThumbImage(image, false).paint(painter, centre);
}
