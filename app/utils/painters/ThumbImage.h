#pragma once

#include "SliderShapes.h"

#include <QImage>

#include <optional>

// A slider thumb drawn from a picture: the picture's top-left square in a 28 × 28 square on the thumb's
// centre, a quarter turn round when asked. Without a picture it draws nothing and takes no room.
class ThumbImage : public SliderThumbShape
{
public:
    static constexpr qreal side = 28;

    explicit ThumbImage(std::optional<QImage> image, bool rotate = false) : image(std::move(image)), rotate(rotate) {}

    // Twice the picture's pixel width each way.
    QSizeF getPreferredSize() const override;
    void paint(QPainter& painter, QPointF centre) const override;

    // The picture's top-left square, whose side is its pixel width.
    static QRect sourceSquare(const QImage& image) { return QRect(0, 0, image.width(), image.width()); }
    static QSizeF preferredSize(const std::optional<QImage>& image);

private:
    std::optional<QImage> image;
    bool rotate;
};
