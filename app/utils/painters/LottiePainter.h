#pragma once

#include "utils/images/LottieComposition.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

#include <memory>

// Draws one composition at a controller's value into a box, rendering through one reused image at the
// device's pixel ratio. A frame is rendered again only when the frame or the pixel size changes.
class LottiePainter
{
public:
    void setComposition(std::shared_ptr<LottieComposition> composition);
    const std::shared_ptr<LottieComposition>& composition() const { return current; }

    // The box of the given width at the composition's aspect ratio, its top-left corner at the origin.
    QRectF fittedToWidth(QPointF topLeft, double width) const;

    // Stretches the frame at the value to fill the box (in the painter's coordinates). Nothing without a
    // composition.
    void paint(QPainter& painter, const QRectF& box, double value);

    // The last rendered image, for tests.
    const QImage& lastFrame() const { return image; }

private:
    std::shared_ptr<LottieComposition> current;
    QImage image;
    int renderedFrame = -1;
};
