/*
 * Picks the composition's frame for a value, renders it at device resolution into a kept image and
 * draws that image into the box. The image is valid only for the frame number and pixel size it
 * was made with.
 */
#include "LottiePainter.h"

#include <cmath>

void LottiePainter::setComposition(std::shared_ptr<LottieComposition> composition)
{
    if (composition == current)
        return;
    current = std::move(composition);
    // The new composition may be on the same frame number, so the number alone would not cause a
    // render.
    renderedFrame = -1;
}

QRectF LottiePainter::fittedToWidth(QPointF topLeft, double width) const
{
    if (!current || current->size().width() <= 0)
        return QRectF(topLeft, QSizeF(width, 0));
    return QRectF(topLeft, QSizeF(width, width * current->size().height() / current->size().width()));
}

void LottiePainter::paint(QPainter& painter, const QRectF& box, double value)
{
    if (!current || box.isEmpty())
        return;
    // The box's size on the device: the painter's scale times the device's pixel ratio.
    const QTransform& transform = painter.deviceTransform();
    // The length of the transformed axis gives the scale even when the painter is rotated.
    const double scaleX = std::hypot(transform.m11(), transform.m12());
    const double scaleY = std::hypot(transform.m21(), transform.m22());
    const QSize pixels(std::max(1, int(std::ceil(box.width() * scaleX))), std::max(1, int(std::ceil(box.height() * scaleY))));
    // Guard against boxes far larger than any screen.
    if (pixels.width() > 8192 || pixels.height() > 8192)
        return;
    const int frame = current->frameAt(value);
    if (image.size() != pixels)
    {
        image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so the frame must be rendered before it is drawn.
        renderedFrame = -1;
    }
    if (frame != renderedFrame)
    {
        current->render(frame, image);
        renderedFrame = frame;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(box, image);
    painter.restore();
}
