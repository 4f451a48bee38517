#pragma once

#include "SliderShapes.h"

#include <QImage>

#include <optional>

// The run's play-position thumb in practice runs: the picture's top-left square in a 28 × 28 square on the
// thumb's centre; nothing (and no room) without a picture.
class ScrubberThumbImage : public SliderThumbShape
{
public:
    static constexpr qreal side = 28;

    explicit ScrubberThumbImage(std::optional<QImage> image) : image(std::move(image)) {}

    QSizeF getPreferredSize() const override;
    void paint(QPainter& painter, QPointF centre) const override;

private:
    std::optional<QImage> image;
};
